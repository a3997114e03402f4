#pragma once
#include "model/SavedFiles.h"

#include <QString>

class QWidget;

namespace brackwell::gui {

// Messages to the user, each a dialog with one OK button. The window talks to
// this interface so that tests can record the messages instead of blocking.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    virtual void confirmation(const QString& text) = 0;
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
