#pragma once
#include <QWidget>

class QLabel;

namespace brackwell::gui {

// The window shown while the program starts: no border, on top of other
// windows, centred, a picture over all of it and the version in bold.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);
    QString versionText() const;

private:
    QLabel* version_ = nullptr;
};

} // namespace brackwell::gui
