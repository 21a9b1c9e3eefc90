// The hub's controller tests: the start-up tests' fixture with a sound player that records taps.
#pragma once

#include "../lesson/LessonFixture.h"

#include "ScreenController.h"

// A panel that counts how often its show step ran.
class CountingPanel : public ScreenController {
public:
    using ScreenController::ScreenController;
    int shows = 0;
    void OnShow() override { ++shows; }
};

class GameFixture : public LessonFixture {
protected:
    void InitGame() { InitLesson(); }
    void CleanupGame() { CleanupLesson(); }
};
