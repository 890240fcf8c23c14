// bundlepaint: draws one picture of the resource bundle from one line of the
// picture table (platform/resources/pictures/*.tsv; the README there gives the
// format). The build runs it once per picture, so a picture is drawn again
// only when its line, the icon it uses or this tool changes.
//
//   bundlepaint <icon theme dir> <output file> <depfile> <source> <size> [style]
//
// Glyphs come from the icon theme (SVG, tinted); shapes, frames, bubbles,
// masks, text and animations are painted here with QPainter.
#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QVector>
#include <QtMath>
#include <cstdio>

namespace {

struct Style
{
    QColor tint;                 // glyph colour (icon, text, animation)
    QColor fill;                 // shape fill, gradient start
    QColor fillTo;               // gradient end
    Qt::Orientation gradient = Qt::Vertical;
    QColor border;
    qreal borderWidth = 0;
    qreal radius = 0;
    bool fullRadius = false;     // radius=full: a pill or a circle
    QString shape = QStringLiteral("rect");
    qreal glyph = -1;            // glyph size in pixels
    qreal pad = 0;               // empty margin around the shape
    int weight = QFont::Normal;
    QString tail;                // bubble tail side
    qreal at = 0;                // where a top or bottom tail sits
    int frames = 12;
    int delay = 80;
    QString icon;                // an animation's glyph (beat): an icon of the theme
    QImage iconImage;            // that icon, read once at the animation's size
    qreal rotate = 0;
    qreal opacity = 1;
    QRectF box;                  // where the drawing goes; the whole picture if empty
    QPointF glyphAt{-1, -1};     // the glyph's top left; centred if unset
    struct Label
    {
        QString text;
        QPointF centre;
        qreal size = 14;
        QColor colour;
        bool bold = false;
    };
    QVector<Label> labels;       // words written over the picture
};

[[noreturn]] void fail(const QString &message)
{
    fprintf(stderr, "bundlepaint: %s\n", qPrintable(message));
    exit(1);
}

QColor colour(const QString &text)
{
    const QColor c(text);
    if (!c.isValid())
        fail(QStringLiteral("not a colour: \"%1\"").arg(text));
    return c;
}

// label=TEXT@x,y/size/#colour[/bold]: TEXT ("~" for a space) centred on (x, y).
Style::Label parseLabel(const QString &token, const QString &value)
{
    const int at = value.lastIndexOf(QLatin1Char('@'));
    const QStringList parts = at < 0 ? QStringList() : value.mid(at + 1).split(QLatin1Char('/'));
    const QStringList xy = parts.value(0).split(QLatin1Char(','));
    bool okX = false, okY = false, okSize = false;
    Style::Label label;
    label.text = value.left(at).replace(QLatin1Char('~'), QLatin1Char(' '));
    if (parts.size() >= 3 && xy.size() == 2) {
        label.centre = QPointF(xy[0].toDouble(&okX), xy[1].toDouble(&okY));
        label.size = parts[1].toDouble(&okSize);
    }
    if (label.text.isEmpty() || !okX || !okY || !okSize || parts.size() > 4
        || (parts.size() == 4 && parts[3] != QLatin1String("bold")))
        fail(QStringLiteral("\"%1\" wants label=TEXT@x,y/size/#colour[/bold]").arg(token));
    label.colour = colour(parts[2]);
    label.bold = parts.size() == 4;
    return label;
}

Style parseStyle(const QString &text)
{
    Style s;
    s.tint = QColor(QStringLiteral("#FF333333"));
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        const int eq = token.indexOf(QLatin1Char('='));
        if (eq < 0) {
            if (token.startsWith(QLatin1Char('#')))
                s.tint = colour(token);
            else if (token == QLatin1String("bold"))
                s.weight = QFont::Bold;
            else
                fail(QStringLiteral("unknown style word \"%1\"").arg(token));
            continue;
        }
        const QString key = token.left(eq);
        const QString value = token.mid(eq + 1);
        bool numberOk = true;
        auto number = [&] {
            const qreal v = value.toDouble(&numberOk);
            if (!numberOk)
                fail(QStringLiteral("\"%1\" wants a number").arg(token));
            return v;
        };
        if (key == QLatin1String("tint")) {
            s.tint = colour(value);
        } else if (key == QLatin1String("fill")) {
            const QStringList ends = value.split(QLatin1Char('>'));
            s.fill = colour(ends.first());
            s.fillTo = ends.size() > 1 ? colour(ends.at(1)) : s.fill;
        } else if (key == QLatin1String("dir")) {
            s.gradient = value == QLatin1String("h") ? Qt::Horizontal : Qt::Vertical;
        } else if (key == QLatin1String("border")) {
            const QStringList parts = value.split(QLatin1Char('/'));
            s.border = colour(parts.first());
            s.borderWidth = parts.size() > 1 ? parts.at(1).toDouble() : 1;
        } else if (key == QLatin1String("radius")) {
            if (value == QLatin1String("full"))
                s.fullRadius = true;
            else
                s.radius = number();
        } else if (key == QLatin1String("shape")) {
            s.shape = value;
        } else if (key == QLatin1String("glyph")) {
            s.glyph = number();
        } else if (key == QLatin1String("pad")) {
            s.pad = number();
        } else if (key == QLatin1String("tail")) {
            s.tail = value;
        } else if (key == QLatin1String("at")) {
            s.at = number();
        } else if (key == QLatin1String("frames")) {
            s.frames = qMax(2, int(number()));
        } else if (key == QLatin1String("icon")) {
            s.icon = value;
        } else if (key == QLatin1String("delay")) {
            s.delay = int(number());
        } else if (key == QLatin1String("rotate")) {
            s.rotate = number();
        } else if (key == QLatin1String("box")) {
            const QStringList v = value.split(QLatin1Char(','));
            if (v.size() != 4)
                fail(QStringLiteral("\"%1\" wants box=x,y,width,height").arg(token));
            s.box = QRectF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
        } else if (key == QLatin1String("glyphat")) {
            const QStringList v = value.split(QLatin1Char(','));
            if (v.size() != 2)
                fail(QStringLiteral("\"%1\" wants glyphat=x,y").arg(token));
            s.glyphAt = QPointF(v[0].toDouble(), v[1].toDouble());
        } else if (key == QLatin1String("opacity")) {
            s.opacity = number();
        } else if (key == QLatin1String("label")) {
            s.labels << parseLabel(token, value);
        } else {
            fail(QStringLiteral("unknown style key \"%1\"").arg(key));
        }
    }
    return s;
}

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
    if (!okW || !okH || size.isEmpty() || size.width() > 4096 || size.height() > 4096)
        fail(QStringLiteral("not a size: \"%1\" (WIDTHxHEIGHT)").arg(text));
    return size;
}

// The icon's SVG: a path relative to the theme, or a bare name looked up in
// the theme's folders, the monochrome sizes nearest the glyph size first.
QString findIcon(const QString &themeDir, const QString &name, qreal glyph)
{
    if (name.contains(QLatin1Char('/'))) {
        const QString path = themeDir + QLatin1Char('/') + name + QStringLiteral(".svg");
        return QFileInfo::exists(path) ? path : QString();
    }
    QList<int> sizes{16, 22, 32};
    std::sort(sizes.begin(), sizes.end(), [glyph](int a, int b) { return qAbs(a - glyph) < qAbs(b - glyph); });
    sizes << 24 << 48 << 64;
    static const char *contexts[] = {"actions", "status", "places", "emblems", "emotes", "devices",
                                     "categories", "applets", "apps", "preferences", "mimetypes"};
    for (const int size : sizes) {
        for (const char *context : contexts) {
            const QString path = QStringLiteral("%1/%2/%3/%4.svg").arg(themeDir, QLatin1String(context)).arg(size).arg(name);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return QString();
}

// Everything visible takes the tint; the icon's own colours only give shape.
QImage tintedIcon(const QString &svg, const QSize &size, const QColor &tint)
{
    QImageReader reader(svg);
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("cannot read icon %1: %2").arg(svg, reader.errorString()));
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), tint);
    return image;
}

QPainterPath shapePath(const QRectF &r, const Style &s)
{
    QPainterPath path;
    if (s.shape == QLatin1String("circle")) {
        path.addEllipse(r);
        return path;
    }
    if (s.shape == QLatin1String("gift")) {
        // A wrapped box: lid and body parted by a ribbon, a bow on top (the
        // icon theme has no gift).
        const qreal w = r.width(), h = r.height();
        QPainterPath box;
        box.addRoundedRect(QRectF(r.left() + w * 0.08, r.top() + h * 0.3, w * 0.84, h * 0.22), w * 0.04, w * 0.04);
        box.addRoundedRect(QRectF(r.left() + w * 0.14, r.top() + h * 0.56, w * 0.72, h * 0.4), w * 0.04, w * 0.04);
        QPainterPath ribbon;
        ribbon.addRect(QRectF(r.center().x() - w * 0.05, r.top(), w * 0.1, h));
        path = box.subtracted(ribbon);
        QPainterPath bow;
        bow.addEllipse(QRectF(r.center().x() - w * 0.3, r.top() + h * 0.06, w * 0.26, h * 0.2));
        bow.addEllipse(QRectF(r.center().x() + w * 0.04, r.top() + h * 0.06, w * 0.26, h * 0.2));
        QPainterPath hole;
        hole.addEllipse(QRectF(r.center().x() - w * 0.22, r.top() + h * 0.11, w * 0.12, h * 0.1));
        hole.addEllipse(QRectF(r.center().x() + w * 0.1, r.top() + h * 0.11, w * 0.12, h * 0.1));
        return path.united(bow.subtracted(hole));
    }
    if (s.shape.startsWith(QLatin1String("triangle"))) {
        const QString dir = s.shape.section(QLatin1Char('-'), 1);
        QPolygonF poly;
        if (dir == QLatin1String("up"))
            poly << QPointF(r.center().x(), r.top()) << r.bottomRight() << r.bottomLeft();
        else if (dir == QLatin1String("left"))
            poly << QPointF(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
        else if (dir == QLatin1String("right"))
            poly << QPointF(r.right(), r.center().y()) << r.bottomLeft() << r.topLeft();
        else
            poly << r.topLeft() << r.topRight() << QPointF(r.center().x(), r.bottom());
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    }
    const qreal radius = s.fullRadius ? qMin(r.width(), r.height()) / 2 : s.radius;
    // A bubble's beak: 6 deep, 8 wide; on the left or right side in the top
    // corner (so a nine-patch border keeps it whole), on the top or bottom
    // side at "at" (from the left; negative: from the right) or centred.
    const qreal tail = 6;
    QRectF body = r;
    if (s.tail == QLatin1String("left"))
        body.setLeft(r.left() + tail);
    else if (s.tail == QLatin1String("right"))
        body.setRight(r.right() - tail);
    else if (s.tail == QLatin1String("top"))
        body.setTop(r.top() + tail);
    else if (s.tail == QLatin1String("bottom"))
        body.setBottom(r.bottom() - tail);
    else if (!s.tail.isEmpty())
        fail(QStringLiteral("unknown bubble side \"%1\" (left, right, top, bottom)").arg(s.tail));
    path.addRoundedRect(body, radius, radius);
    if (s.tail.isEmpty())
        return path;
    const qreal y = r.top() + qMin(radius + 1, r.height() / 2);
    const qreal x = s.at > 0 ? r.left() + s.at : s.at < 0 ? r.right() + s.at : r.center().x();
    QPolygonF beak;
    if (s.tail == QLatin1String("left"))
        beak << QPointF(body.left() + 1, y - 4) << QPointF(r.left(), y) << QPointF(body.left() + 1, y + 4);
    else if (s.tail == QLatin1String("right"))
        beak << QPointF(body.right() - 1, y - 4) << QPointF(r.right(), y) << QPointF(body.right() - 1, y + 4);
    else if (s.tail == QLatin1String("top"))
        beak << QPointF(x - 4, body.top() + 1) << QPointF(x, r.top()) << QPointF(x + 4, body.top() + 1);
    else
        beak << QPointF(x - 4, body.bottom() - 1) << QPointF(x, r.bottom()) << QPointF(x + 4, body.bottom() - 1);
    QPainterPath b;
    b.addPolygon(beak);
    b.closeSubpath();
    return path.united(b);
}

void paintShape(QPainter &p, const QRectF &area, const Style &s)
{
    if (!s.fill.isValid() && !s.border.isValid())
        return;
    const qreal inset = s.border.isValid() ? s.borderWidth / 2 : 0;
    const QRectF r = area.adjusted(inset, inset, -inset, -inset);
    const QPainterPath path = shapePath(r, s);
    if (s.fill.isValid()) {
        QLinearGradient g(r.topLeft(), s.gradient == Qt::Horizontal ? r.topRight() : r.bottomLeft());
        g.setColorAt(0, s.fill);
        g.setColorAt(1, s.fillTo);
        p.fillPath(path, g);
    }
    if (s.border.isValid())
        p.strokePath(path, QPen(s.border, s.borderWidth));
}

void paintText(QPainter &p, const QRectF &area, const QString &text, const Style &s)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(s.glyph > 0 ? s.glyph : area.height() * 0.8));
    font.setWeight(s.weight);
    // Shrink until the text fits the width.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > area.width())
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(s.tint);
    p.drawText(area, Qt::AlignCenter, text);
}

// The picture's words, in the bundle's Chinese face.
void paintLabels(QPainter &p, const Style &s)
{
    for (const Style::Label &label : s.labels) {
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(qRound(label.size));
        font.setWeight(label.bold ? QFont::Bold : QFont::Normal);
        const QFontMetricsF metrics(font);
        QRectF box(QPointF(0, 0), QSizeF(metrics.horizontalAdvance(label.text) + 2, metrics.height()));
        box.moveCenter(label.centre);
        p.setFont(font);
        p.setPen(label.colour);
        p.drawText(box, Qt::AlignCenter, label.text);
    }
}

// One frame of an animation, at phase t in [0, 1).
void paintFrame(QPainter &p, const QRectF &r, const QString &kind, qreal t, const Style &s)
{
    p.setPen(Qt::NoPen);
    const qreal side = qMin(r.width(), r.height());
    if (kind == QLatin1String("spinner")) {
        // Twelve dots whose brightness runs round the circle.
        const int dots = 12;
        const qreal dot = side / 14;
        for (int i = 0; i < dots; ++i) {
            const qreal a = 2 * M_PI * i / dots;
            const qreal age = std::fmod(1.0 + t - qreal(i) / dots, 1.0);
            QColor c = s.tint;
            c.setAlphaF(s.tint.alphaF() * (1.0 - 0.8 * age));
            p.setBrush(c);
            const QPointF centre = r.center() + QPointF(std::sin(a), -std::cos(a)) * (side / 2 - dot * 1.5);
            p.drawEllipse(centre, dot, dot);
        }
    } else if (kind == QLatin1String("bars")) {
        // Three bars rising and falling out of step (sound being played).
        const int bars = 3;
        const qreal w = r.width() / (bars * 2 - 1);
        p.setBrush(s.tint);
        for (int i = 0; i < bars; ++i) {
            const qreal h = r.height() * (0.3 + 0.7 * (0.5 + 0.5 * std::sin(2 * M_PI * (t + i / 3.0))));
            p.drawRoundedRect(QRectF(r.left() + i * 2 * w, r.bottom() - h, w, h), w / 3, w / 3);
        }
    } else if (kind == QLatin1String("wave")) {
        // A voice mark: a dot and arcs that appear one after another.
        p.setBrush(s.tint);
        const qreal unit = side / 8;
        const QPointF origin(r.left() + unit, r.center().y());
        p.drawEllipse(origin, unit * 0.8, unit * 0.8);
        const int shown = int(t * 3) + 1;
        for (int i = 1; i < shown; ++i) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(s.tint, unit * 0.9, Qt::SolidLine, Qt::RoundCap));
            const qreal rad = unit * 2.5 * i;
            p.drawArc(QRectF(origin.x() - rad, origin.y() - rad, rad * 2, rad * 2), -50 * 16, 100 * 16);
        }
    } else if (kind == QLatin1String("countdown")) {
        // One number a frame, counting down to 1: "3", "2", "1".
        Style text = s;
        text.weight = QFont::Bold;
        text.glyph = side * 0.7;
        paintText(p, r, QString::number(qMax(1, s.frames - int(t * s.frames + 0.5))), text);
    } else if (kind == QLatin1String("shine")) {
        // A light band sweeping left to right (a bar at work).
        const qreal x = r.left() + (t * 2 - 1) * r.width();
        QLinearGradient g(x, 0, x + r.width(), 0);
        QColor clear = s.tint;
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(0.5, s.tint);
        g.setColorAt(1, clear);
        p.setBrush(g);
        const qreal radius = s.fullRadius ? r.height() / 2 : s.radius;
        p.drawRoundedRect(r, radius, radius);
    } else if (kind == QLatin1String("pulse")) {
        QColor c = s.tint;
        c.setAlphaF(s.tint.alphaF() * (1.0 - t));
        p.setBrush(c);
        const qreal rad = side / 2 * (0.3 + 0.7 * t);
        p.drawEllipse(r.center(), rad, rad);
    } else if (kind == QLatin1String("beat")) {
        // A disc, or the style's icon, beating once, whole in every frame (an
        // emoji that is still seen where its passes stop).
        const qreal rad = side / 2 * (0.75 + 0.25 * std::sin(M_PI * t));
        if (!s.iconImage.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(r.center() - QPointF(rad, rad), QSizeF(rad * 2, rad * 2)), s.iconImage);
        } else {
            p.setBrush(s.tint);
            p.drawEllipse(r.center(), rad, rad);
        }
    } else {
        fail(QStringLiteral("unknown animation \"%1\" (spinner, bars, wave, shine, pulse, beat, countdown)").arg(kind));
    }
}

bool writeDepfile(const QString &depfile, const QString &output, const QStringList &inputs)
{
    QSaveFile file(depfile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    auto escape = [](QString path) { return path.replace(QLatin1Char(' '), QStringLiteral("\\ ")); };
    QString line = escape(output) + QLatin1Char(':');
    // Never without an input: the build tool takes an empty dependency file
    // for a missing one and redraws the picture on every build. The program
    // itself is an input of every picture anyway.
    const QStringList all = QStringList(inputs) << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    for (const QString &in : all)
        line += QLatin1Char(' ') + escape(in);
    file.write(line.toUtf8() + '\n');
    return file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Painting text needs a GUI application; no display is needed. The
    // offscreen platform's remarks about the session are no news to a build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
            fprintf(stderr, "bundlepaint: %s\n", qPrintable(message));
    });
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6 || args.size() > 7)
        fail(QStringLiteral("usage: bundlepaint <theme dir> <output> <depfile> <source> <size> [style]"));
    const QString themeDir = args.at(1);
    const QString output = args.at(2);
    const QString depfile = args.at(3);
    const QString source = args.at(4);
    const QSize size = parseSize(args.at(5));
    Style style = parseStyle(args.size() > 6 ? args.at(6) : QString());

    const QString kind = source.section(QLatin1Char(':'), 0, 0);
    const QString argument = source.section(QLatin1Char(':'), 1);
    const QRectF whole = style.box.isEmpty() ? QRectF(QPointF(0, 0), size) : style.box;
    const QRectF area = whole.adjusted(style.pad, style.pad, -style.pad, -style.pad);
    const qreal side = qMin(area.width(), area.height());
    QStringList inputs;

    QDir().mkpath(QFileInfo(output).absolutePath());
    const QString suffix = QFileInfo(output).suffix().toLower();

    if (kind == QLatin1String("gif")) {
        // Qt 5 reads no APNG and writes no animated WebP: the animation is a
        // GIF under the name the views use, which Qt's readers recognise by
        // its content.
        if (suffix != QLatin1String("gif") && suffix != QLatin1String("apng") && suffix != QLatin1String("webp"))
            fail(QStringLiteral("an animation is written as GIF: name it .gif, .apng or .webp"));
        if (!style.icon.isEmpty()) {
            const QString svg = findIcon(themeDir, style.icon, side);
            if (svg.isEmpty())
                fail(QStringLiteral("no icon \"%1\" in %2").arg(style.icon, themeDir));
            inputs << QFileInfo(svg).canonicalFilePath();
            style.iconImage = tintedIcon(svg, QSize(qRound(side), qRound(side)), style.tint);
        }
        QVector<QImage> frames;
        for (int f = 0; f < style.frames; ++f) {
            QImage frame(size, QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            QPainter p(&frame);
            p.setRenderHint(QPainter::Antialiasing);
            paintShape(p, area, style);
            paintFrame(p, area, argument, qreal(f) / style.frames, style);
            p.end();
            frames << frame;
        }
        if (!GifWriter::write(output, frames, style.delay))
            fail(QStringLiteral("cannot write %1").arg(output));
        return writeDepfile(depfile, output, inputs) ? 0 : 1;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(style.opacity);

    if (kind == QLatin1String("shape") || kind == QLatin1String("bubble")) {
        if (kind == QLatin1String("bubble") && style.tail.isEmpty())
            style.tail = argument.isEmpty() ? QStringLiteral("left") : argument;
        if (kind == QLatin1String("shape") && !argument.isEmpty())
            style.shape = argument;
        if (!style.fill.isValid() && !style.border.isValid())
            style.fill = style.tint;
        paintShape(p, area, style);
    } else if (kind == QLatin1String("icon") || kind == QLatin1String("text")) {
        paintShape(p, area, style);
        const bool onShape = style.fill.isValid() || style.border.isValid();
        const qreal glyph = style.glyph > 0 ? style.glyph : onShape ? side * 0.6 : side;
        const QRectF box(style.glyphAt.x() >= 0 ? style.glyphAt : area.center() - QPointF(glyph / 2, glyph / 2),
                         QSizeF(glyph, glyph));
        if (kind == QLatin1String("icon")) {
            const QString svg = findIcon(themeDir, argument, glyph);
            if (svg.isEmpty())
                fail(QStringLiteral("no icon \"%1\" in %2").arg(argument, themeDir));
            inputs << QFileInfo(svg).canonicalFilePath();
            const QSize px(qRound(glyph), qRound(glyph));
            const QImage icon = tintedIcon(svg, px, style.tint);
            p.translate(box.center());
            p.rotate(style.rotate);
            p.drawImage(QPointF(-px.width() / 2.0, -px.height() / 2.0), icon);
        } else {
            Style text = style;
            text.glyph = style.glyph > 0 ? style.glyph : (onShape ? side * 0.6 : side * 0.85);
            paintText(p, style.glyphAt.x() >= 0 ? box : area, argument, text);
        }
    } else {
        fail(QStringLiteral("unknown source \"%1\" (icon:, text:, shape, bubble, gif:)").arg(source));
    }
    p.resetTransform();
    paintLabels(p, style);
    p.end();

    QImageWriter writer(output, suffix == QLatin1String("ico") ? "ico" : QByteArray());
    if (!writer.write(image))
        fail(QStringLiteral("cannot write %1: %2").arg(output, writer.errorString()));
    return writeDepfile(depfile, output, inputs) ? 0 : 1;
}
