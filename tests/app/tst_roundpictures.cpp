// The pre-rounded avatars: which pictures take the still path, and what the
// provider draws for them.
#include <RoundPictures.h>
#include <TestFiles.h>

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

// Test cases over RoundPictures and RoundPictureProvider; every picture they read is first written
// as a real file into the temporary folder m_dir.
class TestRoundPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isStill_data();
    void isStill();
    void installsProviderOnce();
    void roundsAtDrawnSize_data();
    void roundsAtDrawnSize();
    void sharesOneCopy();
    void unreadable_data();
    void unreadable();

private:
    // Returns the file URL of bytes written as name inside m_dir, or an empty, invalid URL when
    // the file cannot be opened or is written short; isStill catches that through its QVERIFY on
    // the URL.
    QUrl write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestRoundPictures::initTestCase()
{
    // Every write goes into m_dir, so each later case depends on this folder having been created.
    QVERIFY(m_dir.isValid());
}

QUrl TestRoundPictures::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QUrl();
    return QUrl::fromLocalFile(file.fileName());
}

void TestRoundPictures::isStill_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("still");
    QTest::newRow("png") << "a.png" << TestFiles::png(8, 8) << true;
    QTest::newRow("gif of one frame") << "one.gif" << TestFiles::gif(1, 4) << true;
    QTest::newRow("gif of three frames") << "three.gif" << TestFiles::gif(3, 4) << false;
    // The bytes decide, not the name: three gif frames under a .png name still count as moving.
    QTest::newRow("animated gif under a png name") << "moving.png" << TestFiles::gif(3, 4) << false;
    QTest::newRow("not a picture") << "text.png" << QByteArray("hello") << false;
    QTest::newRow("empty file") << "empty.png" << QByteArray() << false;
    // An empty name marks a file that is never written: isStill then asks about absent.png in
    // m_dir, which does not exist.
    QTest::newRow("absent") << "" << QByteArray() << false;
}

void TestRoundPictures::isStill()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, still);
    const QUrl source = name.isEmpty() ? QUrl::fromLocalFile(m_dir.filePath("absent.png")) : write(name, bytes);
    QVERIFY(source.isValid());
    QQmlEngine engine;
    RoundPictures pictures(&engine);
    // Asked twice on the same object: the second answer must agree with the first.
    QCOMPARE(pictures.isStill(source), still);
    QCOMPARE(pictures.isStill(source), still);
}

void TestRoundPictures::installsProviderOnce()
{
    QQmlEngine engine;
    auto *first = new RoundPictures(&engine);
    QQmlImageProviderBase *provider = engine.imageProvider(QLatin1String(RoundPictureProvider::kName));
    QVERIFY(provider);
    // A second RoundPictures on the same engine must leave the provider the first one installed,
    // compared by pointer.
    new RoundPictures(&engine);
    QCOMPARE(engine.imageProvider(QLatin1String(RoundPictureProvider::kName)), provider);
    const QUrl round = first->round(QUrl(QStringLiteral("file:///tmp/a #1?.png")));
    QCOMPARE(round.scheme(), QStringLiteral("image"));
    QCOMPARE(round.host(), QStringLiteral("roundpicture"));
    QCOMPARE(RoundPictureProvider::sourceOf(round.path().mid(1)), QUrl(QStringLiteral("file:///tmp/a #1?.png")));
}

void TestRoundPictures::roundsAtDrawnSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("expected");
    // The result is always the asked size when one is given: 200x200 asked at 25x25 gives 25x25,
    // and 90x30 asked at 30x30 is stretched to 30x30 rather than fitted.
    QTest::newRow("large picture, small avatar") << QSize(200, 200) << QSize(25, 25) << QSize(25, 25);
    QTest::newRow("small picture, larger avatar") << QSize(10, 10) << QSize(40, 40) << QSize(40, 40);
    QTest::newRow("wide picture stretched") << QSize(90, 30) << QSize(30, 30) << QSize(30, 30);
    // An invalid, unset QSize asks for nothing, so the picture keeps its own 16x16.
    QTest::newRow("no size asked: its own") << QSize(16, 16) << QSize() << QSize(16, 16);
}

void TestRoundPictures::roundsAtDrawnSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, requested);
    QFETCH(QSize, expected);
    const QUrl source = write(QStringLiteral("p%1x%2.png").arg(picture.width()).arg(picture.height()),
                              TestFiles::png(picture.width(), picture.height()));
    RoundPictureProvider provider;
    QSize size;
    const QImage image = provider.requestImage(RoundPictureProvider::idFor(source), &size, requested);
    QCOMPARE(image.size(), expected);
    // The size reported through the out-parameter must match the image returned.
    QCOMPARE(size, expected);
    // Cut by the circle: the corners are clear, the middle is the picture.
    const int w = expected.width(), h = expected.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(QColor(image.pixel(w / 2, h / 2)), QColor(Qt::green));
}

void TestRoundPictures::sharesOneCopy()
{
    const QUrl source = write(QStringLiteral("shared.png"), TestFiles::png(64, 64));
    RoundPictureProvider provider;
    const QString id = RoundPictureProvider::idFor(source);
    QSize size;
    const QImage first = provider.requestImage(id, &size, QSize(25, 25));
    // The file is removed, so a second answer can only come from what the provider kept from the
    // first request.
    QFile::remove(source.toLocalFile());
    // Decoded once: the second row gets the same copy, without reading the file.
    const QImage second = provider.requestImage(id, &size, QSize(25, 25));
    // An equal cacheKey means both QImages share one copy of the pixel data.
    QCOMPARE(second.cacheKey(), first.cacheKey());
    // Another size, asked after the file is gone, gives a null image.
    QVERIFY(provider.requestImage(id, &size, QSize(30, 30)).isNull());
}

void TestRoundPictures::unreadable_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("absent file") << RoundPictureProvider::idFor(QUrl::fromLocalFile(QStringLiteral("/nonexistent/a.png")));
    QTest::newRow("not an id") << QStringLiteral("%%%");
    QTest::newRow("empty") << QString();
}

void TestRoundPictures::unreadable()
{
    QFETCH(QString, id);
    RoundPictureProvider provider;
    // The size starts at -1,-1; only whether the returned image is null is checked.
    QSize size(-1, -1);
    QVERIFY(provider.requestImage(id, &size, QSize(25, 25)).isNull());
}

QTEST_MAIN(TestRoundPictures)
#include "tst_roundpictures.moc"
