#include "TestAnswersController.h"

#include "TestAnswerController.h"
#include "TestController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

void TestAnswersController::OnShow()
{
    SwitchDesign();
    Ui::SlowNavigation(m_panel);
    const int total = testController ? testController->SheetSize() : 0;
    const int mistakes = testController ? testController->testData.totalMistakes : 0;
    m_mistakes = Ui::Tr(QStringLiteral("TEST_ANSWERS_MISTAKES"),
                        {{QStringLiteral("total_mistakes"), mistakes}, {QStringLiteral("total_questions"), total}});
    Ui::SetText(mistakesAmountTxt, m_mistakes);
    DrawAnswers();
}

void TestAnswersController::SwitchDesign()
{
    Ui::SetImage(cancelBtn, Ui::Themed(QStringLiteral("icon_close")));
    Ui::SetImage(questionWordPic, Ui::Themed(QStringLiteral("bg_question_no_image_test")));
    Ui::SetColor(bg, Ui::Pick(QStringLiteral("#F7F6FD"), QStringLiteral("#273241")));
    Ui::SetColor(sliderBg, Ui::Pick(QStringLiteral("#FFFFFF"), QStringLiteral("#303D4D")), 0.7);
    Ui::SetColor(mistakesAmountTxt, Ui::Pick(QStringLiteral("#475C98"), QStringLiteral("#E8D6CB")));
}

TestAnswerController* TestAnswersController::MakeRow()
{
    if (rowTemplate && answerList) {
        QQmlContext* context = rowTemplate->creationContext() ? rowTemplate->creationContext() : qmlContext(this);
        QObject* object = rowTemplate->create(context);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(answerList);
            item->setParent(answerList);
            if (auto* row = item->property("controller").value<TestAnswerController*>())
                return row;
        }
        delete object;
    }
    return new TestAnswerController(this);
}

void TestAnswersController::DrawAnswers()
{
    for (const QPointer<TestAnswerController>& row : m_rows) {
        if (!row)
            continue;
        if (row->Panel()) {
            row->Panel()->setParentItem(nullptr);
            row->Panel()->deleteLater();
        } else {
            row->deleteLater();
        }
    }
    m_rows.clear();
    if (!testController)
        return;
    for (const TestQuestion& q : testController->testData.list) {
        TestAnswerController* row = MakeRow();
        row->testQuestion = q;
        row->Start();
        m_rows.append(row);
    }
}

QList<TestAnswerController*> TestAnswersController::Rows() const
{
    QList<TestAnswerController*> out;
    for (const auto& r : m_rows)
        if (r)
            out.append(r);
    return out;
}
