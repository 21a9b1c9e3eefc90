/*
 * Makes the random choices of a question: its mode, its distractors and the order of its buttons.
 * Nothing is kept between calls, and all chance comes from the draw callback, which is given the
 * lowest and highest result wanted, both included. The distractors from PrepareRandomWrongWords
 * are meant for LayOutAnswers, which copes with fewer than four of them.
 */
#include "QuestionDraw.h"

#include "Vocabulary.h"
#include "Words.h"

#include <algorithm>
#include <numeric>

namespace {
bool keptForMastered(int mode) { return mode == QuestionModes::KnowWord || mode == QuestionModes::KnowPicture; }

bool ratingAllows(const LessonWord& word, int mode)
{
    // The rating matters only for the two yes-or-no modes; a rating of exactly masteredWordRatio
    // is enough.
    return !keptForMastered(mode) || word.r >= Words::masteredWordRatio;
}
} // namespace

bool QuestionDraw::IsPictureMode(int mode)
{
    return mode == QuestionModes::Translation || mode == QuestionModes::KnowPicture || mode == QuestionModes::Photo;
}

bool QuestionDraw::IsDrawable(int wordId)
{
    const VocabularyWord* v = Vocabulary::SearchWordById(wordId);
    return !v || v->drawable;
}

int QuestionDraw::DrawQuestionMode(const LessonWord& word, const std::vector<int>& randomer, const RandomDraw& draw)
{
    auto allowed = [&](int mode, bool picturesToo) {
        return ratingAllows(word, mode) && (picturesToo || !IsPictureMode(mode));
    };
    // Settled before the loop, which would never end if no listed mode were allowed. A list of
    // only 3 and 4 for a word below mastery gives Translation, and so does an empty list.
    const bool anyMode = std::any_of(randomer.begin(), randomer.end(), [&](int m) { return allowed(m, true); });
    if (!anyMode)
        return QuestionModes::Translation;
    // Picture modes are shut out only if another allowed mode remains. For a word without a
    // picture, the list {1, 2, 5} leaves 2, while {1, 1, 5} keeps its picture modes so that the
    // loop can end.
    const bool noPictures = !IsDrawable(word.i)
        && std::any_of(randomer.begin(), randomer.end(), [&](int m) { return allowed(m, false); });
    const int n = static_cast<int>(randomer.size());
    // Drawing again keeps the weights of the allowed modes: from {1, 1, 2, 3} below mastery, 1
    // stays twice as likely as 2, given an even draw.
    for (;;) {
        const int mode = randomer[draw(0, n - 1)];
        if (allowed(mode, !noPictures))
            return mode;
    }
}

std::vector<LessonWord> QuestionDraw::PrepareRandomWrongWords(const LessonWord& question, int mode,
                                                              const std::vector<LessonWord>& candidates,
                                                              const RandomDraw& draw)
{
    // Shuffles positions instead of copying words. Each round swaps a random position into the
    // last open place and closes it: with four candidates and k = 1, positions 1 and 3 trade
    // places and three stay open.
    std::vector<int> order(candidates.size());
    std::iota(order.begin(), order.end(), 0);
    for (int n = static_cast<int>(order.size()); n > 1;) {
        const int k = draw(0, n - 1);
        --n;
        std::swap(order[k], order[n]);
    }

    const VocabularyWord* asked = Vocabulary::SearchWordById(question.i);
    const QString askedAlien = asked ? asked->alien : QString();
    const int askedTheme = Vocabulary::GetWordSubtitleId(question.i);
    std::vector<LessonWord> picked;
    for (int position : order) {
        // Four are gathered although one button holds the right word; LayOutAnswers then leaves
        // out the one at the right position.
        if (static_cast<int>(picked.size()) >= QuestionModes::ChoiceCount)
            break;
        const LessonWord& candidate = candidates[position];
        if (candidate.i == question.i)
            continue;
        if (std::any_of(picked.begin(), picked.end(), [&](const LessonWord& w) { return w.i == candidate.i; }))
            continue;
        const VocabularyWord* v = Vocabulary::SearchWordById(candidate.i);
        // A distractor with the same text as the question word would look like a second right
        // answer.
        if (!v || v->alien == askedAlien)
            continue;
        const int theme = Vocabulary::GetWordSubtitleId(candidate.i);
        // Theme 0 never counts as shared, so words with it stay usable together.
        if (theme != 0 && theme == askedTheme)
            continue;
        if (mode == QuestionModes::Photo && !v->drawable)
            continue;
        picked.push_back(candidate);
    }
    return picked;
}

std::vector<AnswerSlot> QuestionDraw::LayOutAnswers(const LessonWord& question,
                                                    const std::vector<LessonWord>& wrongWords, const RandomDraw& draw)
{
    const int found = static_cast<int>(wrongWords.size());
    const int shown = std::min(QuestionModes::ChoiceCount, found + 1);
    const int right = draw(0, shown - 1);
    // With four distractors the button at k shows distractor k (the one at the right position
    // is left out); with fewer, the others fill the buttons around the right one in order.
    const bool full = found >= QuestionModes::ChoiceCount;
    // Two distractors give three buttons: with right = 1, buttons 0 and 2 show distractors 0 and
    // 1. Four distractors give four buttons: with right = 1, the others show 0, 2 and 3. With
    // none, the right word stands alone.
    std::vector<AnswerSlot> buttons(static_cast<size_t>(shown));
    for (int k = 0; k < shown; ++k) {
        AnswerSlot& slot = buttons[k];
        slot.label = QString::number(k + 1) + u'.';
        if (k == right) {
            slot.word = question;
            slot.isCorrect = true;
        } else {
            slot.word = wrongWords[full || k < right ? k : k - 1];
        }
    }
    return buttons;
}
