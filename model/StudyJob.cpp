/*
 * Holds the next lesson in static fields that a new job overwrites together.
 */
#include "StudyJob.h"

QString StudyJob::name;
int StudyJob::id = 0;
bool StudyJob::unlimitedMode = false;

void StudyJob::CreateNewJob(const QString& jobName, bool jobUnlimitedMode, int jobId)
{
    name = jobName;
    unlimitedMode = jobUnlimitedMode;
    id = jobId;
}

void StudyJob::ResetForTests()
{
    name.clear();
    id = 0;
    unlimitedMode = false;
}
