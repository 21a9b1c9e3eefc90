/*
 * Keeps one borrowed loader for the whole program; Install() replaces it.
 */
#include "SceneLoading.h"

namespace {
SceneLoading* installed = nullptr;
}

void SceneLoading::Install(SceneLoading* loader) { installed = loader; }

SceneLoading* SceneLoading::Installed() { return installed; }
