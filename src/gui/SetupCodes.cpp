/*
 * Carries setup codes between a project and the clipboard; pasting goes through a prompt that
 * previews each text before one is applied.
 */
#include "SetupCodes.h"

#include "SetupCodeDialog.h"
#include "base/Errors.h"
#include "store/Project.h"
#include "share/SetupCode.h"

#include <QClipboard>
#include <QGuiApplication>

namespace brackwell::gui {

namespace {

QString qs(const std::string& s) { return QString::fromUtf8(s.c_str()); }

} // namespace

QString copySetupCode(const Project& project)
{
    const QString code = qs(setupCodeOf(project));
    QGuiApplication::clipboard()->setText(code);
    return QStringLiteral("The setup code is on the clipboard (%1 characters): paste it for a friend, "
                          "or with \"Paste setup code\".")
        .arg(code.size());
}

QString pasteSetupCode(Project& project, SetupCodePrompt& prompt)
{
    // Runs for each text the prompt asks about and only describes the change; a UserError becomes
    // a refusal shown in the prompt instead of ending it.
    const QString code = prompt.ask(QGuiApplication::clipboard()->text(), [&project](const QString& text) {
        try {
            return SetupCodeReading{true, qs(describeSetupChange(readSetupCode(project, text.toStdString())))};
        } catch (const UserError& e) {
            return SetupCodeReading{false, qs(e.what())};
        }
    });
    if (code.isEmpty())
        return {};
    // The prompt returns only text, so the code is read again; a UserError here leaves before
    // applySetupChange is reached.
    const SetupChange change = readSetupCode(project, code.toStdString());
    applySetupChange(project, change);
    return QStringLiteral("Setup code applied. ") + qs(describeSetupChange(change));
}

} // namespace brackwell::gui
