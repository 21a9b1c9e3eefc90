#pragma once

#include "CoreTest.h"
#include "Hearts.h"
#include "LessonSession.h"
#include "TimeFormat.h"

#include <deque>
#include <random>
#include <set>

// The fixture vocabulary (ids 0..11): cat dog house apple bread idea justice cat water river sun milk.
// "idea" (5) and "justice" (6) have no picture of their own; 7 is a second "cat".
inline constexpr int kNotDrawable1 = 5;
inline constexpr int kNotDrawable2 = 6;
inline constexpr int kSecondCat = 7;

inline std::ostream& operator<<(std::ostream& os, CardStep step) { return os << static_cast<int>(step); }
inline std::ostream& operator<<(std::ostream& os, AnswerType type) { return os << AnswerTypeName(type); }

// Random draws: the scripted values first (each checked against its range), then a seeded generator.
class Draws {
public:
    explicit Draws(unsigned seed = 7) : rng(seed) {}
    RandomDraw Source()
    {
        return [this](int lo, int hi) {
            if (!script.empty()) {
                const int v = script.front();
                script.pop_front();
                EXPECT_GE(v, lo);
                EXPECT_LE(v, hi);
                return v;
            }
            std::uniform_int_distribution<int> dist(lo, hi);
            return dist(rng);
        };
    }
    std::deque<int> script;
    std::mt19937 rng;
};

inline LessonWord Word(int id, int n = 0, int r = 0)
{
    LessonWord w(id);
    w.n = n;
    w.r = r;
    return w;
}

inline std::shared_ptr<LessonWord> Shared(int id, int n = 0, int r = 0)
{
    return std::make_shared<LessonWord>(Word(id, n, r));
}

inline std::set<int> IdSet(const std::vector<LessonWord>& words)
{
    std::set<int> out;
    for (const LessonWord& w : words)
        out.insert(w.i);
    return out;
}

// Every word of the catalogue without a theme unless a test gives one.
class LessonTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        for (AppDictionary& d : AppDictionaries::list())
            d.wordIds.clear();
        Vocabulary::ResetForTests();
    }

    // Puts ids into the catalogue entry at index (a non-zero theme) and rebuilds the theme index.
    static int SetTheme(size_t index, std::vector<int> ids)
    {
        AppDictionary& d = AppDictionaries::list()[index];
        d.wordIds = std::move(ids);
        Vocabulary::ResetForTests();
        return d.titleId;
    }

    // A lesson over the given words (its list as a study job's builder leaves it).
    LessonSession& Lesson(const std::vector<LessonWord>& words)
    {
        Words::exerciseWordList = words;
        session = std::make_unique<LessonSession>(draws.Source(), [this] { return now; });
        session->SetTotalQuestionsAmount();
        return *session;
    }

    Draws draws;
    std::unique_ptr<LessonSession> session;
};

// A whole lesson as a learner plays it: every question answered in turn right, wrong, skipped,
// right; every new-word card remembered; an empty heart count refilled as the free refill does.
struct LessonRun {
    CardStep end = CardStep::Ignored;
    int right = 0;
    int wrong = 0;
    int skipped = 0;
    int cards = 0;
    int refills = 0;
    std::vector<int> modes;
};

inline LessonRun PlayWholeLesson(LessonSession& s, int limit = 500)
{
    LessonRun run;
    for (int k = 0; k < limit; ++k) {
        auto q = s.PlayNewQuestion();
        if (!q) {
            ADD_FAILURE() << "nothing to start after " << k << " questions";
            return run;
        }
        run.modes.push_back(q->mode);
        s.AnimationInFinished(*q);
        CardStep step;
        if (q->mode == QuestionModes::NewWord) {
            ++run.cards;
            step = s.RememberStep(*q);
        } else {
            const int turn = (run.right + run.wrong + run.skipped) % 4;
            std::optional<AnswerResult> r;
            if (turn == 1 && !(q->IsChoice() && q->wrongAnswerList.empty()))
                r = q->IsChoice() ? q->ChooseAnswer(s, q->wrongAnswerList.front()) : q->SetAsWrongAnswer(s);
            else if (turn == 2)
                r = q->Skip(s);
            else
                r = q->SetAsCorrectAnswer(s);
            if (!r) {
                ADD_FAILURE() << "question of mode " << q->mode << " took no answer";
                return run;
            }
            (r->type == AnswerType::Correct ? run.right : r->type == AnswerType::Wrong ? run.wrong : run.skipped)++;
            q->ShowAnswer(s);
            step = s.NextQuestionStep(*q);
            while (step == CardStep::ShowFreeRefillSlider || step == CardStep::ShowHeartFinishSlider) {
                ++run.refills;
                Player::profile.gameSettings.hearts = Hearts::maxAmount;
                s.isFreeRefillUsed = true;
                step = s.NextQuestionStep(*q);
            }
        }
        if (step == CardStep::LessonCompleted || step == CardStep::GaveHeartForExercise) {
            run.end = step;
            return run;
        }
        if (step != CardStep::PlayNextQuestion) {
            ADD_FAILURE() << "unexpected step " << step;
            return run;
        }
    }
    ADD_FAILURE() << "the lesson did not end";
    return run;
}
