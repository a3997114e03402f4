#pragma once
#include "formats/SavedFiles.h"

#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace brackwell::gui {

// What the user chooses when the settings could not be saved as the window
// closes: nothing is lost unless the user says so.
enum class FailedSave { TryAgain, SaveElsewhere, CloseWithoutSaving, KeepOpen };

// Messages to the user, each a dialog with one OK button, and the one
// question of a failed save at close. The window talks to this interface so
// that tests can record the messages instead of blocking.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual void confirmation(const QString& text) = 0;
    // Closing all the same, or cancelling the question, keeps the window open.
    virtual FailedSave saveFailed(const QString& text) = 0;
};

// Passes messages on to another sink, except while held: their texts are
// then kept, to be told together once the holding ends.
class HeldMessages : public MessageSink {
public:
    explicit HeldMessages(std::shared_ptr<MessageSink> target) : target_(std::move(target)) {}
    void hold(bool on) { holding_ = on; }
    // The texts kept so far; none are kept after this.
    std::vector<std::string> take() { return std::exchange(kept_, {}); }
    MessageSink& target() { return *target_; }

    void information(const QString& text) override { pass(&MessageSink::information, text); }
    void warning(const QString& text) override { pass(&MessageSink::warning, text); }
    void error(const QString& text) override { pass(&MessageSink::error, text); }
    void confirmation(const QString& text) override { pass(&MessageSink::confirmation, text); }
    // A question is never held: it waits for its answer.
    FailedSave saveFailed(const QString& text) override { return target_->saveFailed(text); }

private:
    void pass(void (MessageSink::*kind)(const QString&), const QString& text);

    std::shared_ptr<MessageSink> target_;
    bool holding_ = false;
    std::vector<std::string> kept_;
};

// Asks the user for a file name with the filter and default extension of a
// kind of file; an empty result means the dialog was cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString openFile(const FileDialogKind& kind) = 0;
    virtual QString saveFile(const FileDialogKind& kind) = 0;
};

// The real dialogs, owned by a parent window.
class DialogMessages : public MessageSink {
public:
    explicit DialogMessages(QWidget* parent) : parent_(parent) {}
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    void confirmation(const QString& text) override;
    FailedSave saveFailed(const QString& text) override;

private:
    QWidget* parent_;
};

class DialogFileChooser : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
    QString openFile(const FileDialogKind& kind) override;
    QString saveFile(const FileDialogKind& kind) override;

private:
    QString run(const FileDialogKind& kind, bool save);
    QWidget* parent_;
};

// The name filter of a kind of file in Qt's notation; empty without a filter.
QString fileFilter(const FileDialogKind& kind);

} // namespace brackwell::gui
