/*
 * Shows the program's messages, the question of a failed save and the file choosers as modal
 * dialogs, each of which blocks its caller until it is answered. HeldMessages stands in front of
 * another sink and either forwards a message or stores its text. The choosers for opening and
 * saving share run() and differ only in the accept mode.
 */
#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace brackwell::gui {

namespace {

void show(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("Brackwell"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void DialogMessages::information(const QString& text) { show(parent_, QMessageBox::Information, text); }
void DialogMessages::warning(const QString& text) { show(parent_, QMessageBox::Warning, text); }
void DialogMessages::error(const QString& text) { show(parent_, QMessageBox::Critical, text); }
void DialogMessages::confirmation(const QString& text) { show(parent_, QMessageBox::Question, text); }

FailedSave DialogMessages::saveFailed(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brackwell"),
                    text + QStringLiteral("\n\nYour changes are not saved yet."), QMessageBox::NoButton, parent_);
    QPushButton* again = box.addButton(QStringLiteral("Try again"), QMessageBox::AcceptRole);
    QPushButton* elsewhere = box.addButton(QStringLiteral("Save elsewhere..."), QMessageBox::ActionRole);
    QPushButton* discard = box.addButton(QStringLiteral("Close without saving"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("Keep the window open"), QMessageBox::RejectRole);
    // Enter tries the save again, while Escape and the title bar's close button count as keeping
    // the window open. The one choice that drops the changes has to be clicked.
    box.setDefaultButton(again);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == again)
        return FailedSave::TryAgain;
    if (box.clickedButton() == elsewhere)
        return FailedSave::SaveElsewhere;
    if (box.clickedButton() == discard)
        return FailedSave::CloseWithoutSaving;
    return FailedSave::KeepOpen;
}

// The member pointer is called on the target, so virtual dispatch reaches the target's own version
// of that kind of message. A kept message loses its kind, as just its text is stored.
void HeldMessages::pass(void (MessageSink::*kind)(const QString&), const QString& text)
{
    if (holding_)
        kept_.push_back(text.toStdString());
    else
        ((*target_).*kind)(text);
}

// A description "Text files" with the pattern "*.txt" becomes "Text files (*.txt)".
QString fileFilter(const FileDialogKind& kind)
{
    if (kind.pattern.empty())
        return {};
    return QString::fromStdString(kind.description + " (" + kind.pattern + ")");
}

QString DialogFileChooser::openFile(const FileDialogKind& kind) { return run(kind, false); }
QString DialogFileChooser::saveFile(const FileDialogKind& kind) { return run(kind, true); }

QString DialogFileChooser::run(const FileDialogKind& kind, bool save)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open dialogs accept a name that does not exist yet; saves replace without asking.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QString filter = fileFilter(kind);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    // Completes a name typed without an extension: "notes" with the default "txt" becomes
    // "notes.txt".
    dialog.setDefaultSuffix(QString::fromStdString(kind.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace brackwell::gui
