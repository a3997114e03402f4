#pragma once
// A main window for tests: dialogs are recorded instead of shown, file
// dialogs answer with prepared names and links are collected.
#include "Dialogs.h"
#include "GenerationFindings.h"
#include "LedSwitch.h"
#include "MainWindow.h"
#include "SettingControls.h"
#include "SetupCodeDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace brackwell::gui::test {

// The text on the clipboard.
inline QString clipboard() { return QApplication::clipboard()->text(); }

// The scroll area a control stands in, or null.
inline QScrollArea* scrollAreaAround(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p))
            return area;
    return nullptr;
}

struct RecordedMessages : MessageSink {
    QStringList information_, warnings, errors, confirmations, failedSaves;
    // The answers to the questions of failed saves, in turn; when none is
    // left, the window is kept open.
    QList<std::function<FailedSave()>> answers;
    void information(const QString& t) override { information_ << t; }
    void warning(const QString& t) override { warnings << t; }
    void error(const QString& t) override { errors << t; }
    void confirmation(const QString& t) override { confirmations << t; }
    FailedSave saveFailed(const QString& t) override
    {
        failedSaves << t;
        return answers.isEmpty() ? FailedSave::KeepOpen : answers.takeFirst()();
    }
};

struct PreparedFiles : FileChooser {
    QString next;  // the name the next dialog answers with; empty: cancelled
    QString openFile(const FileDialogKind&) override { return next; }
    QString saveFile(const FileDialogKind&) override { return next; }
};

// Answers the findings of the script check as a test prepared it.
struct PreparedFindings : FindingsPrompt {
    FindingsAnswer answer;             // what the next question is answered
    std::vector<std::string> asked;    // the findings of the last question
    FindingsAnswer ask(const std::vector<Finding>& findings) override
    {
        asked.clear();
        for (const Finding& f : findings)
            asked.push_back(f.text());
        return answer;
    }
};

// Answers the setup code's question as a test prepared it: with the text
// the field started with, or with a code of its own; empty declines.
struct PreparedSetupCodes : SetupCodePrompt {
    std::optional<QString> answer;  // none: the field's first text
    QString pasted;
    SetupCodeReading reading;       // what the window told of the first text
    QString ask(const QString& text, const SetupCodeReader& read) override
    {
        pasted = text;
        reading = read(text);
        return answer.value_or(text);
    }
};

struct TestWindow {
    std::shared_ptr<RecordedMessages> messages = std::make_shared<RecordedMessages>();
    std::shared_ptr<PreparedFindings> findings = std::make_shared<PreparedFindings>();
    std::shared_ptr<PreparedFiles> files = std::make_shared<PreparedFiles>();
    std::shared_ptr<PreparedSetupCodes> setupCodes = std::make_shared<PreparedSetupCodes>();
    QList<QUrl> opened;
    std::unique_ptr<MainWindow> window;

    // The window makes a page's controls when the page is first shown; tests
    // that reach into any page have them all made at once.
    explicit TestWindow(std::optional<SettingsLocation> settings = {}, bool everyPage = true,
                        std::optional<Links> links = {})
    {
        WindowServices services;
        services.links = std::move(links);
        services.messages = messages;
        services.files = files;
        services.findings = findings;
        services.setupCodes = setupCodes;
        services.openUrl = [this](const QUrl& url) { opened << url; };
        services.settings = std::move(settings);
        window = std::make_unique<MainWindow>(services);
        if (everyPage)
            window->buildAllPages();
        window->show();
        QTest::qWaitForWindowExposed(window.get());
    }

    template <class W>
    W* find(const char* name) const
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void clickSwitch(const QString& name)
    {
        auto* led = window->findChild<LedSwitch*>(name);
        QVERIFY2(led, qPrintable(name));
        QTest::mouseClick(led, Qt::LeftButton);
    }
    void clickMod(int code) { clickSwitch(QStringLiteral("ledRCode_%1").arg(code)); }
    bool modLit(int code) const
    {
        return window->findChild<LedSwitch*>(QStringLiteral("ledRCode_%1").arg(code))->isOn();
    }
    static QStringList rows(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

} // namespace brackwell::gui::test
