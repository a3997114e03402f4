// Closing the window writes the settings file; the next window reads it and
// shows what the user had set.
#include "WindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace brackwell;
using namespace brackwell::gui;
using namespace brackwell::gui::test;

class SettingsKeptTest : public QObject {
    Q_OBJECT

private slots:
    void closingAndReopeningKeepsTheSettings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        {
            TestWindow first(where);
            first.window->loadSettings();  // no file yet: reading defaults
            auto* name = first.find<QLineEdit>("edtMOD_8");
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Recoil"));
            auto* xb1 = first.find<QGroupBox>("LMDRadioGroup1")->findChildren<QRadioButton*>().at(1);
            QTest::mouseClick(xb1, Qt::LeftButton, {}, QPoint(6, xb1->height() / 2));
            first.clickSwitch(QStringLiteral("led_SaveSelctedMODS"));
            first.clickMod(8);
            first.clickMod(1);
            auto* jump = first.find<QComboBox>("LMDListComboBox57");
            jump->setCurrentIndex(6);
            emit jump->activated(6);  // as the user's choice
            first.window->close();
            QVERIFY(first.messages->errors.isEmpty());
        }
        TestWindow second(where);
        second.window->loadSettings();
        QVERIFY2(second.messages->errors.isEmpty(), qPrintable(second.messages->errors.join('\n')));
        QCOMPARE(second.find<QLineEdit>("edtMOD_8")->text(), QStringLiteral("Recoil"));
        QVERIFY(second.find<QGroupBox>("LMDRadioGroup1")->findChildren<QRadioButton*>().at(1)->isChecked());
        QCOMPARE(second.find<QComboBox>("LMDListComboBox1")->currentText(), QStringLiteral("XB1_RT"));
        QCOMPARE(TestWindow::rows(second.find<QListWidget>("LB_SelectMod")),
                 QStringList({"Recoil / Page 5", "Rapid Fire / Page 3b"}));  // a first start sets " / Page "
        QVERIFY(second.modLit(8) && second.modLit(1));
        QCOMPARE(second.find<QComboBox>("LMDListComboBox57")->currentIndex(), 6);
        QFile ini(QString::fromStdString(where.settingsFile.string()));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("button_39=6\r\n"));
    }
};

QTEST_MAIN(SettingsKeptTest)
#include "SettingsKeptTest.moc"
