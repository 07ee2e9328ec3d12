#include "NameChars.h"

const char g_strInvalidNameChars[] = ":;,./\\ ";
