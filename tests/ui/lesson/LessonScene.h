// The controllers of the "Lesson" scene wired as Lesson.qml wires them, without QML.
#pragma once

#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartExerciseController.h"
#include "HeartFinishSliderController.h"
#include "LessonController.h"
#include "LessonOverController.h"
#include "NoticeController.h"
#include "PopupLeaveWithoutSaveController.h"
#include "ProgressBarController.h"
#include "UnlimitedHeartsController.h"

// Holds one lesson's controllers by value and joins them by address, so a test can drive them
// together. The lesson and the progress bar are the two hubs and point at each other; the other
// controllers hang off one of them. The addresses hold only while this object stays where it was
// built, and the lesson, declared first, is destroyed last, after those it points to.
struct LessonScene {
    LessonController lesson;
    ProgressBarController bar;
    LessonOverController over;
    HeartAdvContoller heartAdv;
    FreeRefillSliderController freeRefill;
    HeartFinishSliderController heartFinish;
    PopupLeaveWithoutSaveController leave;
    UnlimitedHeartsController gift;
    HeartExerciseController heartExercise;
    OfflineNoticeController offline;
    ReportNoticeController sent;
    LessonScene()
    {
        lesson.progressBarController = &bar;
        lesson.lessonOverController = &over;
        lesson.unlimitedMode = &gift;
        lesson.heartExerciseReward = &heartExercise;
        lesson.offlineNotice = &offline;
        lesson.reportNotice = &sent;
        // Closes the loop with the lesson's own link to the bar, so either can call the other.
        bar.lessonController = &lesson;
        bar.heartAdvController = &heartAdv;
        bar.heartFinishSliderController = &heartFinish;
        bar.freeRefillSliderController = &freeRefill;
        bar.popupLeaveWithoutSave = &leave;
        // Both heart sliders are given the bar alone; from here they reach the lesson through its
        // lessonController.
        freeRefill.progressBarController = &bar;
        heartFinish.progressBarController = &bar;
        // Unlike the sliders, this one is tied straight to the lesson, not to the bar.
        gift.lessonController = &lesson;
    }
};
