/*
 * Defines the shared list of characters refused in names, space included.
 */
#include "device/NameChars.h"

const char g_strInvalidNameChars[] = ":;,./\\ ";
