#include "DailyExercisesView.h"

#include "Words.h"

QVariantList DailyExercisesView::titles() const
{
    QVariantList out;
    for (const Exercise& e : Words::dailyExercises().exerciseList)
        out.append(QVariantMap{{QStringLiteral("title"), e.title},
                               {QStringLiteral("words"), int(e.wordList.size())},
                               {QStringLiteral("finished"), e.isFinished}});
    return out;
}
