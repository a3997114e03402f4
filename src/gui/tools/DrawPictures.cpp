// Draws the window's pictures (the image list) as PNG files. Run it once
// after changing a drawing: brackwell-draw-pictures <folder>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// The table in main() has to fill this many slots: 0 to 6 rotating, 7 to 11 consoles, 12 adapter,
// 13 splash, 14 and 15 credits, 16 to 26 logos, 27 to 45 symbols. Calling an empty slot would
// throw std::bad_function_call.
constexpr int kPictures = 46;

QImage canvas(int w, int h, QColor top, QColor bottom)
{
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // A new QImage holds undefined pixels, so the gradient has to cover the whole picture.
    p.fillRect(img.rect(), g);
    return img;
}

// A game controller seen from above, centred in `r`.
void drawController(QPainter& p, const QRectF& r, QColor body)
{
    // Together with restore() this hands the painter back with the caller's pen, brush and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width(), h = r.height();
    QPainterPath path;
    // Clockwise from the upper left: the top edge, the right grip, the underside, then the left
    // grip as a mirror image. Points are fractions of r, so the shape scales with it: in a box 80
    // high starting at y 14, the top edge lies at 26, the middle of the underside at 66, and the
    // grips end at 94.
    path.moveTo(r.left() + w * 0.18, r.top() + h * 0.15);
    path.lineTo(r.right() - w * 0.18, r.top() + h * 0.15);
    path.cubicTo(r.right(), r.top() + h * 0.15, r.right() + w * 0.02, r.bottom(), r.right() - w * 0.12, r.bottom());
    path.cubicTo(r.right() - w * 0.25, r.bottom(), r.right() - w * 0.28, r.top() + h * 0.65, r.center().x(), r.top() + h * 0.65);
    path.cubicTo(r.left() + w * 0.28, r.top() + h * 0.65, r.left() + w * 0.25, r.bottom(), r.left() + w * 0.12, r.bottom());
    path.cubicTo(r.left() - w * 0.02, r.bottom(), r.left(), r.top() + h * 0.15, r.left() + w * 0.18, r.top() + h * 0.15);
    p.setPen(QPen(body.darker(200), 2));
    p.setBrush(body);
    p.drawPath(path);
    // sticks
    p.setBrush(body.darker(160));
    // Both radii come from the width, so the sticks stay round whatever the shape of r.
    p.drawEllipse(QPointF(r.left() + w * 0.32, r.top() + h * 0.5), w * 0.07, w * 0.07);
    p.drawEllipse(QPointF(r.right() - w * 0.32, r.top() + h * 0.5), w * 0.07, w * 0.07);
    // face buttons
    const QColor faces[] = {QColor(60, 200, 90), QColor(230, 70, 60), QColor(70, 120, 230), QColor(240, 200, 40)};
    const QPointF centre(r.right() - w * 0.2, r.top() + h * 0.32);
    // Goes with faces by index: green below, red right, blue left, yellow above, as y grows
    // downwards. In a box 139 by 80 the buttons sit about 7 pixels to the side and 9 up or down,
    // with a radius of about 3.5, so they do not touch.
    const QPointF offsets[] = {{0, 0.07}, {0.05, 0}, {-0.05, 0}, {0, -0.07}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(faces[i]);
        p.drawEllipse(centre + QPointF(offsets[i].x() * w, offsets[i].y() * h * 1.6), w * 0.025, w * 0.025);
    }
    // pad
    p.setBrush(body.darker(180));
    const QPointF pad(r.left() + w * 0.2, r.top() + h * 0.32);
    p.drawRect(QRectF(pad.x() - w * 0.05, pad.y() - w * 0.015, w * 0.1, w * 0.03));
    p.drawRect(QRectF(pad.x() - w * 0.015, pad.y() - w * 0.05, w * 0.03, w * 0.1));
    p.restore();
}

void caption(QPainter& p, const QRect& r, const QString& text, int size, QColor colour, bool bold = true)
{
    // The size is in points. Where this font is not installed Qt picks another, and the pictures
    // come out different.
    QFont f(QStringLiteral("DejaVu Sans"), size);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The rotating pictures of the left panel: one per family of mods.
QImage rotating(int i)
{
    // Names and tints go together by index, so i must be 0 to 6 and a new entry has to go into
    // both.
    const char* names[] = {"RAPID FIRE", "ANTI RECOIL", "AIM ASSIST", "SLIDE CANCEL", "OLED MENU", "USER MODS",
                           "GAME MODS"};
    const QColor tints[] = {QColor(180, 40, 40), QColor(40, 90, 170), QColor(30, 140, 90), QColor(150, 90, 20),
                            QColor(60, 60, 60), QColor(110, 50, 150), QColor(20, 120, 140)};
    QImage img = canvas(209, 150, tints[i].lighter(150), tints[i].darker(150));
    QPainter p(&img);
    drawController(p, QRectF(35, 14, 139, 80), QColor(225, 225, 230));
    caption(p, QRect(0, 100, 209, 44), QString::fromLatin1(names[i]), 15, Qt::white);
    return img;
}

// A console badge: a rounded box with the console's name.
QImage console(const QString& name, QColor colour)
{
    QImage img = canvas(160, 90, colour.lighter(130), colour.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 8, 144, 74), 12, 12);
    caption(p, img.rect(), name, 18, Qt::white);
    return img;
}

QImage credits(bool second)
{
    QImage img = canvas(209, 120, second ? QColor(40, 40, 70) : QColor(20, 60, 40), QColor(10, 10, 20));
    QPainter p(&img);
    if (second) {
        // This rectangle and the next overlap, but the text is centred in them, so the two lines
        // sit around y 28 and 60.
        caption(p, QRect(0, 8, 209, 40), QStringLiteral("Thanks to every"), 12, QColor(250, 220, 120));
        caption(p, QRect(0, 40, 209, 40), QStringLiteral("script writer"), 12, QColor(250, 220, 120));
        caption(p, QRect(0, 78, 209, 34), QStringLiteral("who shared a trick"), 10, Qt::white, false);
    } else {
        caption(p, QRect(0, 10, 209, 44), QStringLiteral("Brackwell"), 20, QColor(140, 240, 160));
        caption(p, QRect(0, 56, 209, 24), QStringLiteral("script generator"), 10, Qt::white, false);
        caption(p, QRect(0, 82, 209, 28), QStringLiteral("by Morwick"), 11, QColor(200, 200, 255));
    }
    return img;
}

// A small screen of the adapter with a word on it.
QImage oled(const QString& text)
{
    QImage img(128, 64, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setPen(Qt::white);
    // A one pixel pen draws one pixel beyond the given width and height, so 127 by 63 frames the
    // full 128 by 64.
    p.drawRect(0, 0, 127, 63);
    caption(p, img.rect().adjusted(2, 2, -2, -2), text, 11, Qt::white);
    return img;
}

QImage splash()
{
    QImage img = canvas(420, 260, QColor(30, 50, 90), QColor(8, 12, 24));
    QPainter p(&img);
    drawController(p, QRectF(120, 30, 180, 110), QColor(230, 230, 235));
    caption(p, QRect(0, 150, 420, 50), QStringLiteral("Brackwell"), 30, Qt::white);
    caption(p, QRect(0, 195, 420, 30), QStringLiteral("scripts for the KESTO adapter"), 12, QColor(180, 200, 255), false);
    return img;
}

QImage adapter()
{
    QImage img = canvas(209, 90, QColor(70, 70, 80), QColor(30, 30, 36));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 20, 20));
    p.setPen(QPen(QColor(160, 160, 170), 2));
    p.drawRoundedRect(QRectF(40, 12, 129, 66), 10, 10);
    p.setBrush(QColor(10, 30, 60));
    p.drawRect(QRectF(70, 22, 69, 34));
    caption(p, QRect(70, 22, 69, 34), QStringLiteral("KESTO"), 10, QColor(120, 200, 255));
    // caption() has left its own pen set, so the light is outlined in the caption's pale blue.
    p.setBrush(QColor(40, 200, 80));
    p.drawEllipse(QPointF(104, 66), 4, 4);
    return img;
}

// Small symbols for buttons and panels.
QImage symbol(int kind)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(40, 120, 220), QColor(220, 80, 60), QColor(40, 170, 90), QColor(230, 170, 30),
                              QColor(120, 80, 200), QColor(90, 90, 90)};
    // Colours repeat after 6 and shapes after 8, so a pair comes round again after 24 kinds; the
    // 19 that main() asks for all differ. Kind 8 is a dot like kind 0, but green (8 % 6 is 2)
    // instead of blue.
    const QColor c = colours[kind % 6];
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c);
    switch (kind % 8) {
    case 0: p.drawEllipse(4, 4, 24, 24); break;                            // dot
    case 1: p.drawRect(5, 5, 22, 22); break;                               // square
    case 2: p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(29, 28), QPointF(3, 28)})); break;  // up
    case 3: p.drawPolygon(QPolygonF({QPointF(16, 29), QPointF(29, 4), QPointF(3, 4)})); break;   // down
    case 4: p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(28, 16), QPointF(8, 28)})); break;   // play
    case 5: {                                                              // heart
        QPainterPath heart;
        heart.moveTo(16, 28);
        heart.cubicTo(0, 16, 6, 2, 16, 10);
        heart.cubicTo(26, 2, 32, 16, 16, 28);
        p.drawPath(heart);
        break;
    }
    case 6: p.drawRoundedRect(4, 8, 24, 18, 3, 3); p.drawRect(4, 5, 10, 4); break;  // folder
    default: p.drawRect(6, 4, 20, 24); p.setBrush(Qt::white); p.drawRect(10, 6, 12, 8); break;  // disk
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt has taken the options it knows, such as -platform, out of argc by now, so the program's
    // name and the folder should remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Makes the folder and its parents if needed. A folder that cannot be made shows as the first
    // save failing.
    dir.mkpath(QStringLiteral("."));

    // Each entry is called with its own picture number, which rotating() and the symbols use and
    // the others ignore.
    std::function<QImage(int)> pictures[kPictures];
    for (int i = 0; i <= 6; ++i)
        pictures[i] = rotating;
    const QString consoles[] = {QStringLiteral("XB360"), QStringLiteral("XB1"), QStringLiteral("PS4"),
                                QStringLiteral("PS3"), QStringLiteral("SWITCH")};
    const QColor consoleColours[] = {QColor(90, 160, 40), QColor(30, 120, 30), QColor(30, 60, 150),
                                     QColor(40, 40, 40), QColor(200, 30, 40)};
    // i is copied because it changes as the loop goes on; the arrays are captured by reference and
    // live until main() ends, after the last call.
    for (int i = 0; i < 5; ++i)
        pictures[7 + i] = [&, i](int) { return console(consoles[i], consoleColours[i]); };
    pictures[12] = [](int) { return adapter(); };
    pictures[13] = [](int) { return splash(); };
    pictures[14] = [](int) { return credits(false); };
    pictures[15] = [](int) { return credits(true); };
    const char* logos[] = {"KESTO", "WW2", "FORTNITE", "RAINBOW SIX", "WARZONE", "DIVISION 2", "MORWICK",
                           "PUBG", "APEX", "RUST", "VANGUARD"};
    for (int i = 0; i < 11; ++i)
        pictures[16 + i] = [&, i](int) { return oled(QString::fromLatin1(logos[i])); };
    // Picture 27 is symbol 0 and picture 45 is symbol 18.
    for (int i = 27; i < kPictures; ++i)
        pictures[i] = [](int n) { return symbol(n - 27); };

    for (int i = 0; i < kPictures; ++i) {
        // The number is padded to two digits, so 7 gives picture-07.png, and save() takes the
        // format from the suffix. The first failure ends the run; pictures written before it stay
        // in the folder.
        const QString file = dir.filePath(QStringLiteral("picture-%1.png").arg(i, 2, 10, QLatin1Char('0')));
        if (!pictures[i](i).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
