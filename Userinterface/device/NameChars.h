// The characters that the name of a channel, device or data block may not
// contain, for the checks that the program makes itself where no server
// checks a name (the templates).
#pragma once

extern const char g_strInvalidNameChars[];
