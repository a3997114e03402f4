/*
 * Runs a modal dialog around an editable code field and hands the whole text to the caller's
 * `read` once at the start and again at each edit. Each reading sets both the label under the
 * field and whether Apply can be pressed.
 */
#include "SetupCodeDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brackwell::gui {

QString SetupCodeDialog::ask(const QString& pasted, const SetupCodeReader& read)
{
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("SetupCodeDialog"));
    dialog.setWindowTitle(QStringLiteral("Paste setup code"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Setup code (it replaces your settings):")));
    auto* field = new QPlainTextEdit(pasted);
    field->setObjectName(QStringLiteral("SetupCodeField"));
    // Tab moves on to the buttons instead of putting a tab character into the code.
    field->setTabChangesFocus(true);
    field->setMinimumSize(480, 90);
    layout->addWidget(field);
    auto* told = new QLabel;
    told->setObjectName(QStringLiteral("SetupCodeChange"));
    told->setWordWrap(true);
    // Without this the label would guess the format, and a reading that looks like markup would be
    // rendered rather than shown as it is.
    told->setTextFormat(Qt::PlainText);
    told->setMinimumHeight(told->fontMetrics().lineSpacing() * 3);
    layout->addWidget(told);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton* apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("SetupCodeApply"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Captures the locals by reference, which holds because exec() returns before they go.
    auto reread = [&] {
        const SetupCodeReading reading = read(field->toPlainText());
        told->setText(reading.text);
        apply->setEnabled(reading.applicable);
        apply->setDefault(reading.applicable);
    };
    QObject::connect(field, &QPlainTextEdit::textChanged, &dialog, reread);
    // The pasted text was set before the connection, so no signal has told of it yet.
    reread();
    field->setFocus();
    field->selectAll();
    return dialog.exec() == QDialog::Accepted ? field->toPlainText() : QString();
}

} // namespace brackwell::gui
