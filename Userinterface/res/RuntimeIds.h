// Ids of the statistics panes, data monitor, symbol dialogs and setup pages.
#pragma once
