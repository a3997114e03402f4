#include "Links.h"

#include "HomePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brackwell::gui {

namespace {

// The guide to every mod, found from the program's own folder: the build
// folder's doc/, or the documentation folder of an installed program; the
// manual page where neither holds it.
QUrl modsGuide()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("doc/mods.html"), QStringLiteral("../share/doc/brackwell/mods.html")})
        if (const QFileInfo guide(programs.filePath(place)); guide.isFile())
            return QUrl::fromLocalFile(guide.canonicalFilePath());
    return QUrl(QStringLiteral("man:brackwell(1)"));
}

} // namespace

Links buildLinks() { return {modsGuide(), QUrl(QString::fromUtf8(kHomePage))}; }

} // namespace brackwell::gui
