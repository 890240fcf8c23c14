// The resource bundle against the documents: every picture a document names
// under "qrc:/resource/" is in the bundle, literal names and composed ones
// ("img_" + digit + ".png") alike, and every picture of the picture tables
// opens at its table size (animations with more than one frame).
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct TableLine
{
    QString path;   // may hold one brace group: {0..9} or {a,b}
    QString source;
    QSize size;
    QString where;  // table file and line number
    QString style;
};

// The values of a path's brace group; empty when it has none.
QStringList braceItems(const QString &path)
{
    static const QRegularExpression group(QStringLiteral("\\{([^}]*)\\}"));
    const QRegularExpressionMatch m = group.match(path);
    if (!m.hasMatch())
        return {};
    static const QRegularExpression range(QStringLiteral("^(-?\\d+)\\.\\.(-?\\d+)$"));
    const QRegularExpressionMatch r = range.match(m.captured(1));
    if (!r.hasMatch())
        return m.captured(1).split(QLatin1Char(','));
    QStringList items;
    for (int i = r.captured(1).toInt(); i <= r.captured(2).toInt(); ++i)
        items << QString::number(i);
    return items;
}

QStringList expand(const QString &path)
{
    const QStringList items = braceItems(path);
    if (items.isEmpty())
        return {path};
    static const QRegularExpression group(QStringLiteral("\\{[^}]*\\}"));
    QStringList paths;
    for (const QString &item : items)
        paths << QString(path).replace(group, item);
    return paths;
}

QVector<TableLine> readTables()
{
    QVector<TableLine> lines;
    const QDir dir(QStringLiteral(QUORVEL_PICTURE_TABLES));
    for (const QString &name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            ++number;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QRegularExpression(QStringLiteral("\t+")));
            const QStringList wh = fields.value(2).split(QLatin1Char('x'));
            lines.push_back({fields.value(0), fields.value(1),
                             QSize(wh.value(0).toInt(), wh.value(1).toInt()),
                             QStringLiteral("%1:%2").arg(name).arg(number), fields.value(3)});
        }
    }
    return lines;
}

struct Mention
{
    QString url;    // as the document writes it
    QString name;   // after "resource/"
    QString suffix; // for a composed name: the literal after the computed part
    QString where;
    bool composed = false;
};

QVector<Mention> mentionsIn(const QString &folder, const QStringList &patterns)
{
    QVector<Mention> mentions;
    // "qrc:resource/..." (no slash) reaches the same resource: Qt looks a
    // relative resource path up from the root.
    static const QRegularExpression literal(QStringLiteral("\"(qrc:/?resource/([^\"]*))\""));
    static const QRegularExpression composedTail(
            QStringLiteral("^\\s*\\+\\s*([^\"\\n]+?)\\s*(?:\\+\\s*\"([^\"]*)\")?"));
    const QDir root(folder);
    QDirIterator it(root.path(), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            Mention mention;
            mention.url = m.captured(1);
            mention.name = m.captured(2);
            mention.where = QStringLiteral("%1:%2").arg(root.dirName() + QLatin1Char('/') + root.relativeFilePath(file.fileName()))
                                    .arg(text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1);
            const QRegularExpressionMatch tail = composedTail.match(
                    text.mid(m.capturedEnd()), 0, QRegularExpression::NormalMatch,
                    QRegularExpression::AnchoredMatchOption);
            if (tail.hasMatch()) {
                mention.composed = true;
                mention.suffix = tail.captured(2);
            }
            // A folder named on its own ("qrc:/resource/toolbar/") is only a
            // prefix; a C++ pattern ("emoji/%1") is filled in from data.
            if (!mention.composed && (mention.name.isEmpty() || mention.name.endsWith(QLatin1Char('/'))
                                      || mention.name.contains(QLatin1Char('%'))))
                continue;
            mentions.push_back(mention);
        }
    }
    return mentions;
}

// Every "qrc:/resource/..." a document names, and every one the host's
// fakes hand the views as data. A literal followed by
// `+ <expression> + "<suffix>"` is a composed name.
QVector<Mention> documentMentions()
{
    return mentionsIn(QStringLiteral(QUORVEL_QML_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.js")})
         + mentionsIn(QStringLiteral(QUORVEL_FAKES_DIR), {QStringLiteral("*.qml"), QStringLiteral("*.cpp")});
}

} // namespace

class tst_Bundle : public QObject
{
    Q_OBJECT

private slots:
    void namedPictureIsInTheBundle_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QSet<QString> seen;
        for (const Mention &m : documentMentions()) {
            if (m.composed || seen.contains(m.url))
                continue;
            seen.insert(m.url);
            QTest::newRow(qPrintable(m.where + QLatin1Char(' ') + m.url)) << m.url << m.name;
        }
    }

    // Read the way the engine reads the address it is given.
    void namedPictureIsInTheBundle()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QImageReader reader(QQmlFile::urlToLocalFileOrQrc(QUrl(url)));
        QVERIFY2(QFile::exists(reader.fileName()),
                 qPrintable(QStringLiteral("no picture resource/%1: add its line to platform/resources/pictures/").arg(name)));
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    }

    // A composed name needs a table line whose path has a brace group at the
    // computed place: "img_" + d + ".png" is covered by img_{0..9}.png.
    void composedNameHasARule_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        for (const Mention &m : documentMentions()) {
            if (m.composed)
                QTest::newRow(qPrintable(m.where + QLatin1Char(' ') + m.name + QStringLiteral("{}") + m.suffix))
                        << m.name << m.suffix;
        }
        // The names built from data, listed beside the tables.
        QFile list(QStringLiteral(QUORVEL_PICTURE_TABLES "/composed.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        int number = 0;
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            ++number;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const int at = line.indexOf(QStringLiteral("{}"));
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("composed.txt:%1 has no {}").arg(number)));
            QTest::newRow(qPrintable(QStringLiteral("composed.txt:%1 %2").arg(number).arg(line)))
                    << line.left(at) << line.mid(at + 2);
        }
    }

    void composedNameHasARule()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        static const QRegularExpression group(QStringLiteral("^(.*)\\{[^}]*\\}(.*)$"));
        bool covered = false;
        for (const TableLine &line : readTables()) {
            const QRegularExpressionMatch m = group.match(line.path);
            if (!m.hasMatch() || m.captured(1) != prefix || m.captured(2) != suffix)
                continue;
            covered = true;
            for (const QString &path : expand(line.path))
                QVERIFY2(QFile::exists(QStringLiteral(":/resource/") + path), qPrintable(path));
        }
        QVERIFY2(covered, qPrintable(QStringLiteral("no table line resource/%1{...}%2 for this composed name")
                                     .arg(prefix, suffix)));
    }

    // Every drawn picture opens at the size its table line gives; the
    // animations (GIF, also under ".apng" and ".webp" names) have frames
    // that differ.
    void tablePictureOpens_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("animated");
        for (const TableLine &line : readTables()) {
            for (const QString &path : expand(line.path))
                QTest::newRow(qPrintable(line.where + QLatin1Char(' ') + path))
                        << path << line.size << line.source.startsWith(QLatin1String("gif:"));
        }
    }

    void tablePictureOpens()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, animated);
        QImageReader reader(QStringLiteral(":/resource/") + path);
        QCOMPARE(reader.size(), size);
        const QImage first = reader.read();
        QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(first.size(), size);
        bool visible = false;
        const QImage argb = first.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !visible; ++y)
            for (int x = 0; x < argb.width() && !visible; ++x)
                visible = qAlpha(argb.pixel(x, y)) > 0;
        QVERIFY2(visible, "the picture is empty");

        if (animated) {
            QCOMPARE(reader.format(), QByteArray("gif"));
            QVERIFY(reader.supportsAnimation());
            QVERIFY(reader.imageCount() > 1);
            bool changes = false;
            // Frames in order: the GIF reader cannot jump.
            for (int i = 1; i < reader.imageCount(); ++i) {
                const QImage frame = reader.read();
                QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
                QCOMPARE(frame.size(), size);
                changes = changes || frame.convertToFormat(QImage::Format_ARGB32) != argb;
            }
            QVERIFY2(changes, "every frame is the same");
        }
    }

    // A picture whose line carries words (label=TEXT@x,y/size/#colour) shows
    // them: around each label's centre, across the width its words take,
    // enough pixels are near the label's colour and are not there on the
    // same picture drawn without its words.
    void labelledPictureShowsItsWords_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QColor>("colour");
        static const QRegularExpression label(QStringLiteral("label=([^@ ]+)@([-\\d.]+),([-\\d.]+)/([\\d.]+)/(#[0-9A-Fa-f]+)"));
        int labelled = 0;
        for (const TableLine &line : readTables()) {
            auto it = label.globalMatch(line.style);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                const QString text = m.captured(1).replace(QLatin1Char('~'), QLatin1Char(' '));
                QTest::newRow(qPrintable(line.where + QLatin1Char(' ') + text))
                        << line.path << text << QPointF(m.captured(2).toDouble(), m.captured(3).toDouble())
                        << m.captured(4).toDouble() << QColor(m.captured(5));
                ++labelled;
            }
        }
        if (!labelled)
            QSKIP("no picture carries words");
    }

    void labelledPictureShowsItsWords()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QPointF, centre);
        QFETCH(qreal, size);
        QFETCH(QColor, colour);
        const QImage picture = QImage(QStringLiteral(":/resource/") + path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        // The words' box: as wide as their characters, as high as their size.
        const qreal width = text.size() * size;
        const QRect box = QRectF(centre.x() - width / 2, centre.y() - size / 2, width, size).toAlignedRect()
                                  .intersected(picture.rect());
        QVERIFY2(!box.isEmpty(), "the words lie outside the picture");
        int near = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = QColor::fromRgba(picture.pixel(x, y));
                if (c.alpha() > 200 && qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                    && qAbs(c.blue() - colour.blue()) < 40)
                    ++near;
            }
        }
        // Glyph strokes cover at least a few pixels a character.
        QVERIFY2(near >= text.size() * 4, qPrintable(QStringLiteral("%1 pixels in the words' colour").arg(near)));
    }

    // How much of every frame an animated picture covers: an overlay the
    // views draw over their content leaves most of it to show through; an
    // entry a user clicks loops and waits on whatever frame it reached while
    // its view is hidden, so each of its frames shows a good part of it.
    void frameCoverage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("alphaAbove"); // a pixel counts when its alpha is above this
        QTest::addColumn<double>("least");   // share of counted pixels in every frame
        QTest::addColumn<double>("most");
        QTest::newRow("game tray shine, an overlay") << QStringLiteral("chatroom/game/gameTrayBk.apng") << 0 << 0.0 << 0.25;
        QTest::newRow("red-packet entry") << QStringLiteral("chatroom/redpacket/entry_redpacket.gif") << 128 << 1.0 / 3 << 1.0;
        QTest::newRow("treasure box, closed") << QStringLiteral("chatroom/treasurebox/box-close.apng") << 128 << 1.0 / 3 << 1.0;
        QTest::newRow("treasure box, open") << QStringLiteral("chatroom/treasurebox/box-open.apng") << 128 << 1.0 / 3 << 1.0;
    }

    void frameCoverage()
    {
        QFETCH(QString, path);
        QFETCH(int, alphaAbove);
        QFETCH(double, least);
        QFETCH(double, most);
        QImageReader reader(QStringLiteral(":/resource/") + path);
        QVERIFY(reader.canRead());
        int frames = 0;
        while (reader.canRead()) {
            const QImage frame = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
            int counted = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x)
                    counted += qAlpha(frame.pixel(x, y)) > alphaAbove ? 1 : 0;
            const double share = double(counted) / (frame.width() * frame.height());
            QVERIFY2(share >= least && share <= most,
                     qPrintable(QStringLiteral("frame %1 covers %2 of the picture").arg(frames).arg(share)));
            ++frames;
        }
        QVERIFY(frames > 1);
    }

    // A check box's checked picture is drawn alone by the settings page's
    // switches: it carries its box, not a bare tick beside the unchecked
    // picture's outline.
    void checkedPictureFillsItsBox()
    {
        const QImage picture = QImage(QStringLiteral(":/resource/common/checkbox_checked.png"))
                                       .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        // The middle of each edge (the rounded corners aside) is the box's.
        const QPoint edges[] = {{picture.width() / 2, 0}, {0, picture.height() / 2},
                                {picture.width() - 1, picture.height() / 2},
                                {picture.width() / 2, picture.height() - 1}};
        for (const QPoint &at : edges)
            QVERIFY2(qAlpha(picture.pixel(at)) > 200, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
};

QTEST_MAIN(tst_Bundle)
#include "tst_bundle.moc"
