// The pictures built into the program are the pixels of the picture files,
// as the screen takes them, each under its index.
#include "Pictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

using namespace brackwell::gui;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsItsFilesPixels()
    {
        const QStringList files =
            QDir(QStringLiteral(BRACKWELL_PICTURE_FILES)).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), kPictureCount);
        for (int i = 0; i < kPictureCount; ++i) {
            const QImage file = QImage(QStringLiteral(BRACKWELL_PICTURE_FILES "/") + files[i])
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(pictureAt(i).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == file,
                     qPrintable(files[i]));
        }
        QVERIFY(pictureAt(kPictureCount).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
