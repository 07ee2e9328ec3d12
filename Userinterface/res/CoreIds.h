// Ids of the application core: frame, document, view, tree, connection.
#pragma once

// Commands
#define ID_NEXT_CONTROL                 32801
