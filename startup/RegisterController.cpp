/*
 * Registers the learner with the word server and opens the game. Both entry points fill
 * Player::profile first and then go through StartRequest, which hands the request coroutine to
 * m_tasks unless one is already running. The coroutine posts the profile and reads the reply as a
 * number; it then either stores the id and loads "Game" or shows the offline notice, whose retry
 * posts the profile as it stands at that moment.
 */
#include "RegisterController.h"

#include "Languages.h"
#include "NoticeController.h"
#include "Player.h"
#include "PopupController.h"
#include "RecordsJson.h"
#include "Words.h"
#include "platform/Services.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

int RegisterController::registerTimeoutMs = 30000;

RegisterController::RegisterController(QObject* parent) : ScreenController(parent) {}

void RegisterController::OnShow()
{
    SwitchDesign();
    Ui::Crumb(QStringLiteral("libc 4"));
    // The panel can be shown again; the flag keeps a later show from generating another id and
    // posting a second profile.
    if (!m_started) {
        m_started = true;
        RegisterNewUserTemp();
    }
}

QString RegisterController::GenerateUserId(int size)
{
    // The shared source of the lessons is seeded from the clock as before; the id itself comes
    // from the system's cryptographic source.
    const QDateTime now = Words::Now();
    // Milliseconds since 1 January of year 1, times 10000, give 100-nanosecond units. The
    // wall-clock date and time are relabelled as UTC so that no zone offset or daylight-saving
    // shift enters the difference.
    const qint64 ticks = (QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).msecsTo(
                              QDateTime(now.date(), now.time(), Qt::UTC)))
        * 10000;
    // Keeps the low 32 bits, which wrap around after 2^32 units, about 429 seconds.
    Words::rng.seed(static_cast<std::uint32_t>(static_cast<quint64>(ticks) & 0xFFFFFFFFu));
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    QString id;
    id.reserve(size);
    // bounded(26) yields 0 to 25, so the array's terminating zero is not picked; a size of 0 gives
    // an empty id.
    for (int k = 0; k < size; ++k)
        id.append(QLatin1Char(letters[QRandomGenerator::system()->bounded(26)]));
    return id;
}

void RegisterController::RegisterNewUserTemp()
{
    Player::profile.email = GenerateUserId(32);
    // Learning "en" gives "GB"; another code is just upper-cased, so "de" gives "DE".
    Player::profile.gameSettings.gamePronunciation = LanguageConfig::learningLanguage == QLatin1String("en")
        ? QStringLiteral("GB")
        : LanguageConfig::learningLanguage.toUpper();
    if (popupRegisterNewUserController)
        popupRegisterNewUserController->ShowPopup();
    StartRequest();
}

void RegisterController::RegisterNewUser()
{
    Ui::Tap();
    Player::profile.email = emailInputField;
    if (m_continueEnabled) {
        m_continueEnabled = false;
        emit continueBtnEnabledChanged();
    }
    if (popupRegisterNewUserController)
        popupRegisterNewUserController->ShowPopup();
    StartRequest();
}

void RegisterController::EnableInputField()
{
    emit inputFieldEnabled();
}

void RegisterController::GoBack()
{
    Ui::Tap();
    if (selectLanguage)
        selectLanguage->Show();
    Hide();
}

// The pattern is compiled once. It asks for no dot in the domain, so "a@b" matches, while "a..b@c"
// fails because in an unquoted part each dot must stand between non-empty atoms.
bool RegisterController::IsValidEmail(const QString& email)
{
    // addr-spec: dot-atom or quoted local part, "@", dot-atom domain or a domain literal.
    static const QRegularExpression re(QStringLiteral(
        R"(^(?:[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(|"(?:[\x21\x23-\x5B\x5D-\x7E]|\\[\x20-\x7E])*")@)"
        R"((?:[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(|\[[\x21-\x5A\x5E-\x7E]*\])$)"));
    return !email.isEmpty() && re.match(email).hasMatch();
}

std::optional<int> RegisterController::ParseUserId(const QByteArray& reply)
{
    // toInt returns 0 on failure, so only this flag tells a real "0" from a bad reply. " 42 "
    // gives 42; an empty reply, "12a" and 2147483648 give no value.
    bool ok = false;
    const int id = QString::fromUtf8(reply).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return id;
}

void RegisterController::Progress(int value)
{
    if (popupRegisterNewUserController)
        popupRegisterNewUserController->UpdateProgress(value);
}

void RegisterController::StartRequest()
{
    if (m_running)
        return;
    m_tasks.Start([this] { return RegisterNewUserIE(); });
}

QCoro::Task<> RegisterController::RegisterNewUserIE()
{
    m_running = true;
    Progress(10);
    FormBody body;
    body.Add(QStringLiteral("op"), QStringLiteral("shortRegister"))
        .Add(QStringLiteral("language"), LanguageConfig::learningLanguage)
        .Add(QStringLiteral("data"), RecordsJson::ProfileToText(Player::profile));
    const QUrl url(Words::domain + QStringLiteral("/words.php"));
    // The request ends after registerTimeoutMs whatever the client does: the time-out cancels it.
    auto cancel = std::make_shared<CancelSignal>();
    // The request has its own signal, so its time-out does not cancel the whole task scope, while
    // stopping the scope still cancels the request.
    QObject::connect(m_tasks.Token().get(), &CancelSignal::cancelled, cancel.get(), &CancelSignal::Cancel);
    // With the signal as context object, the timer does nothing if the signal is already destroyed
    // when the time is up.
    QTimer::singleShot(registerTimeoutMs, cancel.get(), &CancelSignal::Cancel);
    HttpResult result;
    if (HttpClient* client = Services::Http())
        result = co_await client->PostForm(url, std::move(body), std::chrono::milliseconds(registerTimeoutMs), cancel);
    else
        result.error = QStringLiteral("no http client");
    // Cleared ahead of the exits below; otherwise a retry from the offline notice would be turned
    // away by StartRequest.
    m_running = false;
    // Once the scope is stopped, the coroutine ends before it touches progress, notice, profile or
    // scene.
    if (m_tasks.Stopped())
        co_return;
    Progress(20);
    // A failed transfer and a non-numeric reply both leave the id empty and lead to the notice;
    // only the second is logged, by size and not by content.
    const std::optional<int> id = result.ok ? ParseUserId(result.body) : std::nullopt;
    if (result.ok && !id)
        qWarning("registration: the reply is not a number (%d bytes)", int(result.body.size()));
    if (!id) {
        ShowOfflineNotice();
        co_return;
    }
    // Stored before the signal and the scene change, so whatever reacts to them finds the new id
    // in the profile.
    Player::profile.id = *id;
    emit registered(*id);
    Ui::LoadScene(QStringLiteral("Game"));
    Progress(99);
}

void RegisterController::ShowOfflineNotice()
{
    if (!offlineNotice)
        return;
    // The notice may hold the callback longer than this controller lives; the guarded pointer
    // turns a late retry into a no-op.
    QPointer<RegisterController> self(this);
    offlineNotice->ShowWithRetry([self] {
        if (!self)
            return;
        Ui::Tap();
        self->StartRequest();
    });
}
