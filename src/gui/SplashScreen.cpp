#include "SplashScreen.h"

#include "Pictures.h"
#include "Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace brackwell::gui {

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(420, 260);
    auto* picture = new QLabel(this);
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    picture->setPixmap(pictureAt(picture::kSplash));

    version_ = new QLabel(QStringLiteral("Version : ") + QString::fromLatin1(kFileVersion), this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version_->font();
    bold.setBold(true);
    version_->setFont(bold);
    version_->setStyleSheet(QStringLiteral("color: white;"));
    version_->setGeometry(12, height() - 28, width() - 24, 20);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString SplashScreen::versionText() const { return version_->text(); }

} // namespace brackwell::gui
