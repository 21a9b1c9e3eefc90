/*
 * Shows the backdrop and requests the "Lesson" scene once; m_loading is never reset, so later
 * showings only bring it forward.
 */
#include "FakeLessonCountdownController.h"

void FakeLessonCoundownController::SwitchDesign() { Ui::SwitchDesign(); }

void FakeLessonCoundownController::OnShow()
{
    BringToFront();
    SwitchDesign();
    if (m_loading)
        return;
    m_loading = true;
    emit lessonLoadingChanged();
    Ui::LoadScene(QStringLiteral("Lesson"));
}
