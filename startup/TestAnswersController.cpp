/*
 * Fills the answer review from the test controller's data on each show: first the mistake count,
 * then one row per question. Each row gets its own copy of the question and is started before it
 * joins the list.
 */
#include "TestAnswersController.h"

#include "TestAnswerController.h"
#include "TestController.h"

void TestAnswersController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(this);
    // Without a test controller the line reports 0 mistakes out of 0, and the list stays empty.
    const int total = testController ? testController->SheetSize() : 0;
    const int mistakes = testController ? testController->testData.totalMistakes : 0;
    m_mistakes = Ui::Tr(QStringLiteral("TEST_ANSWERS_MISTAKES"),
                        {{QStringLiteral("total_mistakes"), mistakes}, {QStringLiteral("total_questions"), total}});
    emit mistakesChanged();
    DrawAnswers();
}

void TestAnswersController::DrawAnswers()
{
    // The old rows are set aside and released only after rowsChanged, so the view can switch to
    // the new list while the objects it was showing still exist.
    const QList<QPointer<TestAnswerController>> old = m_rows;
    m_rows.clear();
    if (testController) {
        for (const TestQuestion& q : testController->testData.list) {
            auto* row = new TestAnswerController(this);
            row->testQuestion = q;
            row->Start();
            m_rows.append(row);
        }
    }
    emit rowsChanged();
    Ui::DeleteLater(old);
}

QList<TestAnswerController*> TestAnswersController::Rows() const
{
    QList<TestAnswerController*> out;
    // A guarded pointer becomes null when its row is destroyed elsewhere; such entries are left
    // out.
    for (const auto& r : m_rows)
        if (r)
            out.append(r);
    return out;
}

QVariantList TestAnswersController::RowObjects() const { return Ui::Objects(m_rows); }
