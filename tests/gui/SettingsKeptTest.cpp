// Closing the window writes the settings file; the next window reads it and
// shows what the user had set.
#include "WindowFixture.h"

#include "LeftPanel.h"
#include "files/FileSizeLimit.h"
#include "formats/ChoicesFile.h"
#include "formats/KeptSettings.h"
#include "formats/SettingsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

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

    // A menu button that every start sets back is told when chosen.
    void aMenuButtonSetBackAtStartIsToldWhenChosen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TestWindow window(settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString()));
        window.window->loadSettings();
        for (const char* name : {"LMDListComboBox19", "LMDListComboBox21"}) {
            auto* box = window.find<QComboBox>(name);
            box->setCurrentIndex(24);
            emit box->activated(24);  // as the user's choice
        }
        QCOMPARE(window.messages->warnings,
                 QStringList({"\"go back\" is set back to PS4_UP at every start: the menu is always worked with its "
                              "fixed buttons, so this choice holds only until the next start."}));
    }

    // What the settings file itself does not hold is kept too: the mods'
    // default options, the in-game switches, the menu font, the art, the
    // weapon slots' lines, the window's place. Every setting of the next
    // window equals this one's, but for the selected mods, which are kept
    // only on request (the window says so beside their list).
    void restartKeepsEveryChangedSetting()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        Project closed;
        QRect place;
        {
            TestWindow first(where);
            first.window->loadSettings();
            auto* fireOnly = first.find<QGroupBox>("RGroupRF")->findChildren<QRadioButton*>().at(2);
            QTest::mouseClick(fireOnly, Qt::LeftButton, {}, QPoint(6, fireOnly->height() / 2));
            first.clickSwitch(QStringLiteral("led_RF_OnOff"));
            auto* font = first.find<QComboBox>("ComboBox2");
            font->setCurrentIndex(1);
            emit font->activated(1);
            auto* art = first.find<QPlainTextEdit>("SMemoArtText");
            art->setFocus();
            QTest::keyClicks(art, QStringLiteral(" /\\_/\\"));
            first.window->project().store().setItems("syProfile1", {"0, 20, 0,", "500, 30, 2,"});
            first.window->resize(700, 560);
            first.window->move(QPoint(17, 9));

            QLabel* note = first.window->leftPanel().notKeptNote();
            first.window->leftPanel().toggleModsPanel();
            QVERIFY(note->isHidden());
            first.clickMod(1);
            QVERIFY(note->isVisible());
            QApplication::processEvents();
            place = first.window->geometry();
            first.window->close();
            QVERIFY(first.messages->errors.isEmpty());
            QVERIFY(first.messages->failedSaves.isEmpty());
            for (const auto& s : first.window->project().store().all())
                copyValue(*s, closed.store());
        }
        TestWindow second(where);
        second.window->loadSettings();
        QVERIFY2(second.messages->warnings.isEmpty(), qPrintable(second.messages->warnings.join('\n')));
        QVERIFY(second.find<QGroupBox>("RGroupRF")->findChildren<QRadioButton*>().at(2)->isChecked());
        QVERIFY(second.window->findChild<LedSwitch*>(QStringLiteral("led_RF_OnOff"))->isOn());
        QCOMPARE(second.find<QComboBox>("ComboBox2")->currentIndex(), 1);
        QCOMPARE(second.find<QPlainTextEdit>("SMemoArtText")->toPlainText(), QStringLiteral(" /\\_/\\"));
        QCOMPARE(second.window->geometry(), place);
        QStringList differ;
        for (const auto& s : second.window->project().store().all())
            if (!sameValue(*s, closed.store().at(s->name())))
                differ << QString::fromStdString(s->name());
        QCOMPARE(differ, QStringList({"LB_SelModNumb", "LB_SelectMod", "ledRCode_1", "LB_Mods"}));
        // the settings file stays as other programs read it
        QFile ini(QString::fromStdString(where.settingsFile.string()));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("RGroupRF"));
    }

    // A save at close that fails loses nothing: the window stays open until
    // the user has the settings saved again, elsewhere, or says to close
    // without them.
    void aFailedSaveAtCloseLosesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString blocked = dir.filePath(QStringLiteral("brackwell.ini"));
        QVERIFY(QDir().mkdir(blocked));  // a folder where the settings file goes: every save fails
        TestWindow t(settingsAt(blocked.toStdString()));
        t.window->loadSettings();
        t.window->project().store().setText("LMDEdtTitle", "Not lost");

        QVERIFY(!t.window->close());  // no answer: the window stays open
        QVERIFY(t.window->isVisible());
        QCOMPARE(t.messages->failedSaves.size(), 1);
        QVERIFY(t.messages->failedSaves.first().contains(QStringLiteral("brackwell.ini")));

        // Trying again fails again and asks again; then the settings go elsewhere.
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.ini"));
        t.files->next = elsewhere;
        t.messages->answers = {[] { return FailedSave::TryAgain; }, [] { return FailedSave::SaveElsewhere; }};
        QVERIFY(t.window->close());
        QCOMPARE(t.messages->failedSaves.size(), 3);
        QVERIFY(t.messages->information_.last().contains(elsewhere));
        Project saved;
        loadSettings(saved, settingsAt(elsewhere.toStdString()));
        QCOMPARE(saved.store().text("LMDEdtTitle"), std::string("Not lost"));

        // Trying again succeeds once the cause is gone.
        t.window->show();
        t.messages->answers = {[&] {
            QDir().rmdir(blocked);
            return FailedSave::TryAgain;
        }};
        QVERIFY(t.window->close());
        Project again;
        loadSettings(again, settingsAt(blocked.toStdString()));
        QCOMPARE(again.store().text("LMDEdtTitle"), std::string("Not lost"));

        // Closing without saving, when the user says so.
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("other.ini"))));
        TestWindow u(settingsAt(dir.filePath(QStringLiteral("other.ini")).toStdString()));
        u.messages->answers = {[] { return FailedSave::CloseWithoutSaving; }};
        QVERIFY(u.window->close());
        QCOMPARE(u.messages->failedSaves.size(), 1);
    }

    // A save past the user's file-size limit (ulimit -f) is a failed save
    // like any other: the window is not ended by the system's signal, it
    // says so and stays open, and nothing is lost once the limit is gone.
    void aSavePastTheFileSizeLimitIsAFailedSave()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        TestWindow t(where);
        t.window->loadSettings();
        t.window->project().store().setText("LMDEdtTitle", "Not lost");

        reportFileSizeLimitAsError();  // as the window's start does
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 512;  // smaller than any settings file
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        t.messages->answers = {[&] {
            setrlimit(RLIMIT_FSIZE, &before);
            return FailedSave::TryAgain;
        }};
        const bool closed = t.window->close();
        setrlimit(RLIMIT_FSIZE, &before);

        QVERIFY(closed);  // the second try, with the limit gone, saved
        QCOMPARE(t.messages->failedSaves.size(), 1);
        QVERIFY(t.messages->failedSaves.first().contains(QStringLiteral("brackwell.ini")));
        Project saved;
        loadSettings(saved, where);
        QCOMPARE(saved.store().text("LMDEdtTitle"), std::string("Not lost"));
    }

    // Steady Aim lit by its caption selects nothing, and is lit again at the
    // next start all the same; a mod selected by its switch comes back by
    // the selection alone.
    void steadyAimLitByItsCaptionIsKept()
    {
        QTemporaryDir dir;
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        {
            TestWindow t(where);
            t.window->loadSettings();
            t.window->project().store().setOn("led_SaveSelctedMODS", true);
            QTest::mouseClick(qobject_cast<QLabel*>(t.window->controls().control("Label21")), Qt::LeftButton);
            t.clickMod(1);
            QVERIFY(t.window->close());
        }
        TestWindow again(where);
        again.window->loadSettings();
        const Store& store = again.window->project().store();
        QVERIFY(store.on("ledRCode_20"));
        QVERIFY(store.on("ledRCode_1"));
        QCOMPARE(store.items("LB_Mods"), std::vector<std::string>{"1"});
        QFile choices(QString::fromStdString(where.file(kChoicesEnding).string()));
        QVERIFY(choices.open(QIODevice::ReadOnly));
        const QByteArray kept = choices.readAll();
        QVERIFY(kept.contains("ledRCode_20=1"));
        QVERIFY(!kept.contains("ledRCode_1="));
    }

    // Another Brackwell saving the same settings as the window closes: the
    // window waits with its events running and says so, and asks when the
    // other one keeps the settings too long.
    void closingWaitsForAnotherBrackwellWithoutFreezing()
    {
        QTemporaryDir dir;
        const SettingsLocation where = settingsAt(dir.filePath(QStringLiteral("brackwell.ini")).toStdString());
        TestWindow t(where);
        t.window->loadSettings();
        t.window->project().store().setText("LMDEdtTitle", "Waited");
        std::optional<SettingsLock> other(std::in_place, where);
        QString shown;
        QTimer::singleShot(200, [&] {
            shown = t.window->statusBar()->currentMessage();
            other.reset();
        });
        QVERIFY(t.window->close());
        QVERIFY2(shown.contains(QStringLiteral("other Brackwell")), qPrintable(shown));
        QVERIFY(t.messages->failedSaves.isEmpty());
        Project saved;
        loadSettings(saved, where);
        QCOMPARE(QString::fromStdString(saved.store().text("LMDEdtTitle")), QStringLiteral("Waited"));

        t.window->show();
        other.emplace(where);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(100);
        QVERIFY(!t.window->close());  // asked, not answered: the window stays open
        QVERIFY(ticks >= 2);          // its events ran while it waited
        QCOMPARE(t.messages->failedSaves.size(), 1);
        QVERIFY(t.messages->failedSaves.first().contains(QStringLiteral("another Brackwell")));
        QVERIFY(t.window->statusBar()->currentMessage().isEmpty());
        t.messages->answers = {[&] {
            other.reset();
            return FailedSave::TryAgain;
        }};
        QVERIFY(t.window->close());
    }

private:
    static void copyValue(const Setting& from, Store& to)
    {
        Setting& s = to.at(from.name());
        to.setOn(s, from.on());
        to.setText(s, from.text());
        to.setItems(s, from.items());
        to.setIndex(s, from.index());
    }
};

QTEST_MAIN(SettingsKeptTest)
#include "SettingsKeptTest.moc"
