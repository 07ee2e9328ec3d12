/*
 * Reads the picture folder from the environment and fails the running test when none is given.
 */
#include "PictureFolder.h"
#include <gtest/gtest.h>
#include <cstdlib>

std::string PictureFolder()
{
    const char* folder = std::getenv("OSTREL_SHOT_DIR");
    if (!folder || !*folder) {
        ADD_FAILURE() << "OSTREL_SHOT_DIR names no folder";
        return std::string();
    }
    return std::string(folder) + "\\";
}
