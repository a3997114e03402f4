/*
 * Asks the user what to do about the problems found in a generated script, and puts the cursor at
 * a given line of a control. The dialog lists the findings in their given order, so a list row is
 * also the index of its finding, and that index is what a "Go to" answer carries. A finding
 * without a setting has no control to go to and shows its script line as a tooltip instead.
 */
#include "GenerationFindings.h"

#include "CodeEditor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace brackwell::gui {

namespace {

QString qs(const std::string& text) { return QString::fromUtf8(text.c_str()); }

QString heading(size_t count)
{
    return QStringLiteral("The script check found %1 %2 in the script, so it was not copied. "
                          "Go to a problem to correct it, or copy the script anyway.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("problem") : QStringLiteral("problems"));
}

} // namespace

FindingsAnswer FindingsDialog::ask(const std::vector<Finding>& findings)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Script check"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(heading(findings.size()));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("findings"));
    list->setAccessibleName(QStringLiteral("Problems found"));
    for (const Finding& f : findings) {
        auto* item = new QListWidgetItem(qs(f.text()), list);
        if (f.setting.empty())
            item->setToolTip(QStringLiteral("Line %1 of the script").arg(f.problem.line));
    }
    list->setMinimumWidth(560);
    layout->addWidget(list, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* goTo = buttons->addButton(QStringLiteral("&Go to"), QDialogButtonBox::AcceptRole);
    // This role triggers neither accepted nor rejected of the button box, so the button's own
    // click is connected below.
    QPushButton* anyway = buttons->addButton(QStringLiteral("Copy &anyway"), QDialogButtonBox::DestructiveRole);
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    // Starts as Close with finding -1 and stays so when the dialog is closed or escaped.
    FindingsAnswer answer;
    // Only a finding at a control can be gone to.
    auto canGoTo = [&findings](int row) {
        return row >= 0 && static_cast<size_t>(row) < findings.size() && !findings[static_cast<size_t>(row)].setting.empty();
    };
    // Checks again although the button is disabled for such rows, because activating a list item
    // bypasses the button. The lambdas hold references to locals, which stay alive as exec()
    // returns before this method does.
    auto goToRow = [&](int row) {
        if (!canGoTo(row))
            return;
        answer = {FindingsAnswer::GoTo, row};
        dialog.accept();
    };
    QObject::connect(list, &QListWidget::currentRowChanged, goTo,
                     [goTo, canGoTo](int row) { goTo->setEnabled(canGoTo(row)); });
    QObject::connect(list, &QListWidget::itemActivated, &dialog,
                     [&goToRow, list](QListWidgetItem* item) { goToRow(list->row(item)); });
    QObject::connect(goTo, &QPushButton::clicked, &dialog, [&goToRow, list] { goToRow(list->currentRow()); });
    QObject::connect(anyway, &QPushButton::clicked, &dialog, [&] {
        answer = {FindingsAnswer::CopyAnyway, -1};
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    list->setCurrentRow(0);
    // Sets the button directly as well, since an empty list has no row to change to and would send
    // no signal.
    goTo->setEnabled(canGoTo(0));
    goTo->setDefault(true);
    list->setFocus();
    dialog.exec();
    return answer;
}

void showLine(QWidget* control, int line, int column)
{
    if (line < 1)
        return;
    if (auto* editor = qobject_cast<CodeEditor*>(control)) {
        editor->setCursorPosition(line - 1, std::max(0, column - 1));
        editor->ensureLineVisible(line - 1);
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        // A line past the end gives an invalid block, and the cursor stays where it was.
        const QTextBlock block = edit->document()->findBlockByNumber(line - 1);
        if (!block.isValid())
            return;
        QTextCursor cursor(block);
        // The block's length counts its line separator, so one less is the end of the text. "abc"
        // has length 4, and column 10 stops at offset 3, not in the next line.
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                            std::min(std::max(0, column - 1), block.length() - 1));
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
    }
}

} // namespace brackwell::gui
