/*
 * Surrounds a start-up test with fake network, sound and notification services, an in-memory
 * store, a fixed clock and vocabulary files written to disk. InitFixture resets global state and
 * then hands addresses of the fixture's members to the global services; CleanupFixture detaches
 * services and scene loader again. UseVocabulary, SetNow and ServeMedia adjust this setup
 * afterwards and may be called repeatedly, but they rely on InitFixture having run. A second group
 * of static helpers builds a QML canvas, searches its item tree and measures the drawn texts, with
 * IsOnScreen deciding which texts count.
 */
#include "StartupFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "AudioManagerController.h"
#include "BuiltInResources.h"
#include "CoreState.h"
#include "LoadWordsController.h"
#include "Languages.h"
#include "LocalAssets.h"
#include "NotificationSchedulerController.h"
#include "Player.h"
#include "RegisterController.h"
#include "Theme.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/Localization.h"
#include "platform/NightMode.h"
#include "platform/Services.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// The word list and the translation lists share one order: entry k of a translation file belongs
// to entry k of en_vocabulary, so both are filled in the same loop.
void WriteVocabulary(const QString& root, int n, const std::function<QString(int)>& level,
                     const std::function<int(int)>& localFile)
{
    QDir().mkpath(root + QStringLiteral("/Vocabulary/en"));
    QJsonArray list, tr;
    for (int k = 0; k < n; ++k) {
        QJsonObject w;
        w[QStringLiteral("alien")] = QStringLiteral("word%1").arg(k);
        w[QStringLiteral("lv")] = level(k);
        w[QStringLiteral("localFile")] = localFile(k);
        // A single arg call fills both markers, because QString::arg replaces each occurrence of
        // the lowest-numbered one: k = 7 gives "The word7 is here, word7!".
        w[QStringLiteral("exp1")] = QStringLiteral("The word%1 is here, word%1!").arg(k);
        list.append(w);
        QJsonObject t;
        t[QStringLiteral("native")] = QStringLiteral("tr%1").arg(k);
        tr.append(t);
    }
    // QVERIFY returns from this lambda only. A file that cannot be opened marks the test as
    // failed, yet the remaining files are still written.
    auto write = [&](const QString& name, const QJsonArray& a) {
        QFile f(root + QStringLiteral("/Vocabulary/en/") + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("list"), a}}).toJson(QJsonDocument::Compact));
    };
    write(QStringLiteral("en_vocabulary"), list);
    for (const char* code : {"ru", "uk", "de", "es", "fr"})
        write(QString::fromLatin1(code), tr);
}

} // namespace

void StartupFixture::InitFixture()
{
    CoreState::ResetForTests();
    // The fakes are renewed by assignment, not reallocated, so the addresses passed to Services
    // stay those of the members while scripted answers and recorded requests of an earlier test
    // are gone.
    http = FakeHttpClient();
    audio = FakeAudioOutput();
    notifications = FakeNotificationService();
    Services::Reset();
    Services::SetHttp(&http);
    Services::SetAudio(&audio);
    Services::SetNotifications(&notifications);
    scenes.loaded.clear();
    SceneLoading::Install(&scenes);
    store = MemoryPreferenceStore();
    Player::SetStore(&store);
    // A default profile that counts as present; a test then changes just the fields it needs, such
    // as native.
    Player::profile = Profile();
    Player::hasProfile = true;
    SetNow(At(2024, 3, 1, 10, 0, 0));
    Words::domain = QStringLiteral("https://words.test/edu");
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its directory, so
    // no cached media passes from one test to the next.
    media = std::make_unique<QTemporaryDir>();
    LocalAssets::SetRoot(media->path());
    // Levels repeat every five words: word0 is A1, word4 is C1, word5 is A1 again. 2200 words
    // therefore give 440 per level.
    UseVocabulary(2200, [](int k) { return QStringList{"A1", "A2", "B1", "B2", "C1"}[k % 5]; });
    qputenv("WORDS_RESOURCES", WORDS_REPO_RESOURCES);
    // These settings are static and outlive a test, so they are set again for each one.
    LoadWordsController::finishPauseMs = 0;
    RegisterController::registerTimeoutMs = 30000;
    NightMode::SetSourceForTests({});
    Theme::instance()->SetNight(false);
    AudioManagerController::ResetForTests();
    // The sound player comes last, when the audio fake, the media root and the vocabulary are in
    // place.
    auto* player = new AudioManagerController();
    player->Setup();
}

void StartupFixture::CleanupFixture()
{
    AudioManagerController::ResetForTests();
    NotificationSchedulerController::ResetForTests();
    SceneLoading::Install(nullptr);
    NightMode::SetSourceForTests({});
    Theme::instance()->SetNight(false);
    Services::Reset();
    CoreState::ResetForTests();
}

void StartupFixture::UseInterfaceTexts(const QString& language)
{
    // Both statics live until the program ends. The directory is declared first, so it is
    // destroyed after the Localization that was made while the environment pointed to it.
    static QTemporaryDir dataDir;
    static std::unique_ptr<Localization> shared;
    if (!shared) {
        qputenv("WORDS_DATA_DIR", dataDir.path().toUtf8());
        shared = std::make_unique<Localization>();
    }
    texts = shared.get();
    // Installed on each call, not just the first, because InitFixture and CleanupFixture reset
    // Services around every test.
    Services::SetTexts(texts);
    texts->SetLanguage(language);
}

void StartupFixture::SetNow(const QDateTime& t)
{
    now = t;
    // The clock reads the member at each call instead of keeping a copy, so a later change of now
    // takes effect at once. It holds this, so it must not be used after the fixture is gone.
    Words::SetClock([this] { return now; });
}

void StartupFixture::UseVocabulary(int n, std::function<QString(int)> level, std::function<int(int)> localFile)
{
    resources = std::make_unique<QTemporaryDir>();
    WriteVocabulary(resources->path(), n, level, localFile);
    BuiltInResources::SetRoot(resources->path());
    // The loaded vocabulary is dropped after the root has moved, so that the next use reads the
    // new files.
    Vocabulary::ResetForTests();
}

// Scripts one picture and six sounds per word. For k = 2 these are 2.jpg and, in both voice
// folders, 2.ogg, 2-0.ogg and 2-1.ogg; n = 3 makes 21 answers. The addresses are built from
// Words::domain, so that must be set first.
void StartupFixture::ServeMedia(int n)
{
    const QByteArray jpeg = Jpeg(), ogg = Ogg();
    for (int k = 0; k < n; ++k) {
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(k)), jpeg);
        for (const char* folder : {"GB_MALE", "GB_FEMALE"})
            for (const QString& name : {QString::number(k), QStringLiteral("%1-0").arg(k), QStringLiteral("%1-1").arg(k)})
                http.ScriptOk(QUrl(Words::domain + QStringLiteral("/en/audio/%1/%2.ogg").arg(QLatin1String(folder), name)),
                              ogg);
    }
}

QQuickItem* StartupFixture::MakeCanvas(QQmlEngine& engine, QQuickWindow& window, const QByteArray& qml, const QUrl& url)
{
    QQmlComponent component(&engine);
    component.setData(qml, url);
    if (!component.isReady()) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Creation is split in two so that parent and scale are set before completeCreate runs the
    // Component.onCompleted handlers. The parent item is only a visual parent: the caller owns the
    // returned item and must delete it.
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
    item->setParentItem(window.contentItem());
    item->setScale(0.5);
    // Scaling from the default centre would draw a 1080 x 1920 item from (270, 480); from the top
    // left it fills a 540 x 960 window exactly.
    item->setTransformOrigin(QQuickItem::TopLeft);
    component.completeCreate();
    return item;
}

QQuickItem* StartupFixture::FindItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    // Goes through childItems, not QObject children, so that rows made by a Repeater are found
    // too.
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}

bool StartupFixture::IsOnScreen(const QQuickItem* item)
{
    if (!item)
        return false;
    // An item's opacity property does not include its parents' opacity, hence the walk to the top.
    // Position and clipping play no part here.
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    return true;
}

QStringList StartupFixture::TextsThatDoNotFit(QQuickItem* root, const QQuickItem* bounds)
{
    if (!bounds)
        bounds = root;
    QStringList out;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems())
            walk(child);
        // QQuickText is a private Qt class, so it is recognised by name; inherits also accepts
        // types derived from it.
        if (!item->inherits("QQuickText") || !IsOnScreen(item))
            return;
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            return;
        const qreal width = item->width();
        const qreal drawn = item->property("contentWidth").toReal();
        const int align = item->property("effectiveHorizontalAlignment").toInt();
        // Left edge of the drawn line within its box. With width 400 and drawn 300 it is 100 for
        // right-aligned, 50 for centred and 0 otherwise; a centred line of 500 starts at -50 and
        // so sticks out on both sides.
        const qreal left = align == Qt::AlignRight ? width - drawn : align == Qt::AlignHCenter ? (width - drawn) / 2 : 0;
        const qreal from = item->mapToItem(bounds, QPointF(left, 0)).x();
        const qreal to = item->mapToItem(bounds, QPointF(left + drawn, 0)).x();
        // One unit of slack absorbs rounding: a line of 401 still passes in a box of 400.
        if (item->property("truncated").toBool() || drawn > width + 1 || from < -1 || to > bounds->width() + 1)
            out << item->objectName() + QStringLiteral(": ") + text;
    };
    walk(root);
    return out;
}

QStringList StartupFixture::OverlappingTexts(QQuickItem* root)
{
    // The rectangle a text's lines cover, in the root's coordinates.
    const auto drawn = [root](QQuickItem* item) {
        const qreal w = item->property("contentWidth").toReal();
        const qreal h = item->property("contentHeight").toReal();
        const int align = item->property("effectiveHorizontalAlignment").toInt();
        const int valign = item->property("verticalAlignment").toInt();
        const qreal left = align == Qt::AlignRight ? item->width() - w : align == Qt::AlignHCenter ? (item->width() - w) / 2 : 0;
        const qreal top = valign == Qt::AlignBottom ? item->height() - h : valign == Qt::AlignVCenter ? (item->height() - h) / 2 : 0;
        return item->mapRectToItem(root, QRectF(left, top, w, h));
    };
    QList<QQuickItem*> texts;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && IsOnScreen(item) && !item->property("text").toString().isEmpty())
            texts << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    QStringList out;
    // Each pair is tested once. Shrinking both rectangles by 1 per side ignores lines that merely
    // touch: spans 0 to 50 and 48.5 to 98.5 become 1 to 49 and 49.5 to 97.5, which no longer meet.
    for (int a = 0; a < texts.size(); ++a)
        for (int b = a + 1; b < texts.size(); ++b)
            if (drawn(texts[a]).adjusted(1, 1, -1, -1).intersects(drawn(texts[b]).adjusted(1, 1, -1, -1)))
                out << texts[a]->property("text").toString() + QStringLiteral(" / ") + texts[b]->property("text").toString();
    return out;
}

QStringList StartupFixture::InterfaceLanguages()
{
    QStringList out{QStringLiteral("en")};
    for (const Language& language : Languages::list())
        out << language.code;
    return out;
}

bool StartupFixture::SaveShot(QQuickWindow& window, const QString& folder, const QString& name, bool night)
{
    // The folder is made first because saving an image does not create it. The night flag only
    // picks the file name; the caller switches the theme.
    QDir().mkpath(folder);
    return window.grabWindow().save(folder + QStringLiteral("/%1-%2.png").arg(name, night ? "night" : "day"));
}

QStringList StartupFixture::RequestPaths() const
{
    QStringList out;
    // Cuts the first four characters, turning "/edu/pics/3.jpg" into "/pics/3.jpg". This fits
    // requests to the domain that InitFixture sets.
    for (const auto& r : http.Requests())
        out << r.url.path().mid(QStringLiteral("/edu").size());
    return out;
}

QDateTime StartupFixture::At(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

QScopeGuard<std::function<void()>> StartupFixture::InTimeZone(const QByteArray& zone)
{
    const QByteArray oldZone = qgetenv("TZ");
    // qgetenv returns an empty array both for an unset and for an empty TZ, so this flag is needed
    // to restore the right one.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    // The C library reads TZ again here, and once more when the guard restores the old value.
    tzset();
    return QScopeGuard<std::function<void()>>([oldZone, hadZone] {
        if (hadZone)
            qputenv("TZ", oldZone);
        else
            qunsetenv("TZ");
        tzset();
    });
}

QByteArray StartupFixture::Jpeg()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QByteArray StartupFixture::Ogg()
{
    QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/tap.ogg"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray StartupFixture::Tone(double seconds)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("tone.ogg"));
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
                                      QStringLiteral("-c"), QStringLiteral("1"), path, QStringLiteral("synth"),
                                      QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")});
    // waitForFinished also returns false when sox cannot be started or takes longer than the
    // default 30 seconds.
    if (!sox.waitForFinished() || sox.exitCode() != 0)
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void StartupFixture::Spin(int ms) { QTest::qWait(ms); }

bool IsScreenFade(const QList<QVariant>& args)
{
    const double expected[] = {1.0, 0.3, 0.75, 0.01};
    // The count is checked before the loop, which indexes four arguments.
    if (args.size() != 4)
        return false;
    for (int k = 0; k < 4; ++k)
        if (std::abs(args[k].toDouble() - expected[k]) > 1e-6)
            return false;
    return true;
}
