#include "MainWindow.h"

#include "generator/Generator.h"
#include "model/Catalogue.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>

namespace brackwell::gui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromStdString(ModNames::windowCaption()));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);

    auto* switches = new QWidget;
    auto* switchLayout = new QVBoxLayout(switches);
    for (const ModEntry& mod : modCatalogue()) {
        Setting* s = project_.store().find(modSwitchName(mod.code));
        if (!s || s->def().hidden)
            continue;
        auto* box = new QCheckBox(QString::fromStdString(defaultModName(mod.code)));
        box->setObjectName(QString::fromStdString(s->name()));
        box->setToolTip(QString::fromStdString(s->def().hint));
        connect(box, &QCheckBox::clicked, this, [this, name = s->name()] { project_.store().click(name); });
        switchLayout->addWidget(box);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(switches);
    layout->addWidget(scroll);

    auto* right = new QVBoxLayout;
    list_ = new QListWidget;
    list_->setObjectName("LB_SelectMod");
    right->addWidget(list_);
    auto* button = new QPushButton("G E N E R A T E");
    button->setObjectName("btn_Generate");
    connect(button, &QPushButton::clicked, this, [this] { generate(); });
    right->addWidget(button);
    layout->addLayout(right);
    setCentralWidget(central);

    listener_ = project_.store().listen([this](Setting& s, Change) {
        if (s.name() == "LB_SelectMod")
            refreshList();
        if (s.kind() == Kind::Switch)
            if (auto* box = findChild<QCheckBox*>(QString::fromStdString(s.name())))
                box->setChecked(s.on());
    });
    project_.setEvents({[this](const std::string& c) { setWindowTitle(QString::fromStdString(c)); },
                        [this](const std::string& w) {
                            QMessageBox::warning(this, windowTitle(), QString::fromStdString(w));
                        }});
    resize(1384, 713);
}

MainWindow::~MainWindow() { project_.store().unlisten(listener_); }

void MainWindow::refreshList()
{
    list_->clear();
    for (const std::string& row : project_.store().items("LB_SelectMod"))
        list_->addItem(QString::fromStdString(row));
}

bool MainWindow::generate()
{
    try {
        const std::string script = joinLines(generateScript(project_.store()));
        QApplication::clipboard()->setText(QString::fromStdString(script));
    } catch (const NothingToGenerate& e) {
        QMessageBox::information(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    } catch (const UserError& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    QMessageBox::information(this, windowTitle(), QString::fromUtf8(kCopiedMessage));
    showMinimized();
    return true;
}

} // namespace brackwell::gui
