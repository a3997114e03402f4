#include "ControllerKeys.h"

#include "preview/ControllerKeys.h"

#include <QKeySequence>

namespace brackwell::gui {

// Qt's portable key names are the key map's: "W", "1", "Up", "Space",
// "Return", "Backspace", "Esc", "Tab", "F1".
std::string previewKeyName(int qtKey)
{
    return QKeySequence(qtKey).toString(QKeySequence::PortableText).toStdString();
}

QString keyMapText()
{
    // Three pairs of columns: key, then what it works.
    constexpr int kColumns = 3;
    const auto& keys = preview::controllerKeys();
    const int rows = (static_cast<int>(keys.size()) + kColumns - 1) / kColumns;
    auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped(); };
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='1'>");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < kColumns; ++c) {
            const auto i = static_cast<size_t>(c * rows + r);
            if (i < keys.size())
                html += QStringLiteral("<td><b>%1</b></td><td>%2&nbsp;&nbsp;&nbsp;</td>").arg(text(keys[i].key), text(keys[i].what));
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>") + text(preview::keyMapNoteWithEscapeBack()).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
            QStringLiteral("</p>");
    return html;
}

} // namespace brackwell::gui
