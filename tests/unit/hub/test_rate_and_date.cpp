/*
 * Checks when the learner is asked to rate the app and how the date line is put together. RateApp
 * works around one stored time: ShouldAsk reads it, AskShown moves it a year ahead and RemindAgain
 * sets it from the learner's choice. The DateLine calls get what they need as arguments, so their
 * test has no fixture.
 */
#include "DateLine.h"
#include "HubTest.h"
#include "RateApp.h"

namespace {

class RateAppTest : public HubTest {};

TEST_F(RateAppTest, WhenTheQuestionComes)
{
    // With no readable time stored, two finished exercises are needed. Once a time is stored it
    // alone decides: 5 done do not help while it lies ahead, and 0 done are enough after it has
    // passed.
    struct Case {
        const char* name;
        QString stored;
        int done;
        bool ask;
    } const cases[] = {
        {"nothing stored, one exercise done", QString(), 1, false},
        {"nothing stored, two done", QString(), 2, true},
        {"a stored time ahead", In(60), 5, false},
        {"a stored time passed", In(-60), 0, true},
        {"an unreadable time counts as none", QStringLiteral("later"), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetString(PrefKeys::RateItRemindTime, c.stored);
        EXPECT_EQ(RateApp::ShouldAsk(c.done, now), c.ask);
    }
    store.SetString(PrefKeys::RateItRemindTime, QString());
    RateApp::AskShown(now);
    EXPECT_EQ(Player::GetRatePopupTime(), TimeFormat::FormatDateTime(now.addYears(1)));
    EXPECT_FALSE(RateApp::ShouldAsk(5, now)) << "asked: a year's rest, whatever is done";
}

TEST_F(RateAppTest, RemindAgainChoices)
{
    // February has no 31st, so one month on falls on its last day: the 28th in 2025, the 29th in
    // 2024.
    const QDateTime jan31 = At(2025, 1, 31, 18, 30, 5);
    struct Case {
        const char* choice;
        QDateTime next;
    } const cases[] = {
        {"24hours", At(2025, 2, 1, 18, 30, 5)},
        {"3days", At(2025, 2, 3, 18, 30, 5)},
        {"1week", At(2025, 2, 7, 18, 30, 5)},
        {"1month", At(2025, 2, 28, 18, 30, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_TRUE(RateApp::RemindAgain(QString::fromLatin1(c.choice), jan31));
        EXPECT_EQ(Player::GetRatePopupTime(), TimeFormat::FormatDateTime(c.next));
    }
    EXPECT_EQ(RateApp::RemindAgainTime(QStringLiteral("1month"), At(2024, 1, 31, 9)), At(2024, 2, 29, 9)) << "leap year";
    // Any write would replace this marker, so finding it again proves that the unknown choice
    // stored nothing.
    store.SetString(PrefKeys::RateItRemindTime, QStringLiteral("kept"));
    EXPECT_FALSE(RateApp::RemindAgain(QStringLiteral("2days"), jan31));
    EXPECT_EQ(Player::GetRatePopupTime(), QStringLiteral("kept"));
}

TEST(DateLineTest, KeysAndSuffix)
{
    const QDate june1(2025, 6, 1); // a Sunday
    EXPECT_EQ(DateLine::WeekdayKey(june1), QStringLiteral("MISC_DAY_SUN"));
    EXPECT_EQ(DateLine::MonthKey(june1), QStringLiteral("MISC_MONTH_JUNE"));
    EXPECT_EQ(DateLine::MonthKey(QDate(2025, 5, 12)), QStringLiteral("MISC_MONTH_MAY_FULL"));
    EXPECT_EQ(DateLine::WeekdayKey(QDate(2025, 5, 12)), QStringLiteral("MISC_DAY_MON"));

    // Weekday and month arrive as ready text and are not checked against the date: 2 June 2025 is
    // a Monday, yet its line keeps the given Sunday. With "de" the day number stands bare.
    struct Case {
        QDate date;
        const char* language;
        QString line;
    } const cases[] = {
        {june1, "en", QStringLiteral("Sunday, June 1th")},
        {QDate(2025, 6, 2), "en", QStringLiteral("Sunday, June 2th")},
        {QDate(2025, 6, 21), "en", QStringLiteral("Sunday, June 21th")},
        {june1, "ru", QStringLiteral("Sunday, June 1-\u0435")},
        {june1, "de", QStringLiteral("Sunday, June 1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateLine::UserDate(QStringLiteral("Sunday"), QStringLiteral("June"), c.date, QString::fromLatin1(c.language)),
                  c.line);
}

} // namespace
