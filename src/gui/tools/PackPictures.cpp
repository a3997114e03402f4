// Packs the window's pictures into a C++ source: each picture's pixels as the
// screen takes them (premultiplied ARGB), in runs of one colour (the layout
// is told in PictureData.h). The window then shows its pictures without
// decoding image files, which would cost every start the loading of the
// image readers.
//   brackwell-pack-pictures <output.cpp> <picture-00.png> <picture-01.png> ...
// The pictures are given in the order of their index.
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "../PictureData.h"

#include <cstdint>
#include <cstdio>

namespace {

// Shorter runs go with the pixels around them.
constexpr qsizetype kLeastRun = 3;

void addWord(QByteArray& out, std::uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((word >> shift) & 0xff);
}

QByteArray packRuns(const QImage& image)
{
    // 32-bit rows have no padding: the pixels follow one another throughout.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    const qsizetype count = static_cast<qsizetype>(image.width()) * image.height();
    QByteArray out;
    QList<std::uint32_t> single;
    auto addSingle = [&] {
        if (single.isEmpty())
            return;
        addWord(out, static_cast<std::uint32_t>(single.size()));
        for (std::uint32_t p : single)
            addWord(out, p);
        single.clear();
    };
    for (qsizetype i = 0; i < count;) {
        qsizetype end = i + 1;
        while (end < count && pixels[end] == pixels[i])
            ++end;
        if (end - i >= kLeastRun) {
            addSingle();
            addWord(out, brackwell::gui::kPictureRun | static_cast<std::uint32_t>(end - i));
            addWord(out, pixels[i]);
        } else {
            for (qsizetype k = i; k < end; ++k)
                single << pixels[k];
        }
        i = end;
    }
    addSingle();
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output.cpp> <picture.png>...\n", argv[0]);
        return 2;
    }
    QByteArray bytes;
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray packed = packRuns(image);
        table += QByteArray("    {") + QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                 ", " + QByteArray::number(bytes.size()) + ", " + QByteArray::number(packed.size()) + "},\n";
        bytes += packed;
    }

    QByteArray text = "// Written by brackwell-pack-pictures from resources/images; do not edit.\n"
                      "#include \"PictureData.h\"\n\nnamespace brackwell::gui {\n\nconst char kPictureBytes[] =\n";
    for (qsizetype at = 0; at < bytes.size(); at += 32) {
        text += "    \"";
        for (qsizetype b = at; b < bytes.size() && b < at + 32; ++b)
            text += "\\x" + QByteArray::number(static_cast<unsigned char>(bytes[b]), 16).rightJustified(2, '0');
        text += "\"\n";
    }
    text += "    ;\n\nconst PackedPicture kPackedPictures[] = {\n" + table + "};\n\nconst int kPackedPictureCount = " +
            QByteArray::number(argc - 2) + ";\n\n} // namespace brackwell::gui\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
