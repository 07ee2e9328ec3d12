// The file dialog of the program's files: a name typed before the user
// picks another file type takes that type's extension.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/ClientFileDialog.h"
#include "FileDialogScript.h"

TEST(ClientFileDialog, ATypedNameTakesTheExtensionOfThePickedType)
{
    const std::string fitting(255, 'n');
    const std::string tooLong(256, 'n');
    const struct {
        std::string typed;
        DWORD nType;  // 1-based, as the dialog's list
        std::string expected;
    } cases[] = {
        { "cfg", 1, "cfg.kvb" },
        { "cfg", 2, "cfg.csv" },
        { "cfg.CSV", 3, "cfg.log" },
        { "a.b.kvb", 2, "a.csv" },
        // Only the name after the last separator changes, not a folder's dot.
        { "C:\\my.dir\\cfg", 2, "C:\\my.dir\\cfg.csv" },
        { "C:\\my.dir\\cfg.old.kvb", 1, "C:\\my.dir\\cfg.kvb" },
        { "d.x/cfg", 2, "d.x/cfg.csv" },
        { "", 2, ".csv" },
        // A name that would outgrow a path stays as it was typed.
        { fitting, 2, fitting + ".csv" },
        { tooLong, 2, tooLong },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " -> type " + std::to_string(c.nType));
        FileDialogScript files;
        files.ChangeType(c.typed, c.nType);
        files.Cancel();
        CClientFileDialog dialog(TRUE, "KVB", nullptr, OFN_HIDEREADONLY,
                                 "Config Files (*.KVB)|*.KVB|Text Files (*.CSV)|*.CSV|Log Files (*.LOG)|*.LOG|");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(files.Requests().size(), 1u);
        EXPECT_EQ(files.Requests()[0].namesAfterTypeChange, std::vector<std::string>{ c.expected });
    }
}
