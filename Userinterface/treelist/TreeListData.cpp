// The tree-list's tables, handles, records and lock.
#include "treelist/TreeListInternal.h"
#include <cstdlib>
#include <cstring>

void TreeListLockInit(TreeListWindowState* s)
{
    InitializeCriticalSection(&s->lock.section);
    s->lock.depth = 0;
}

void TreeListLockDelete(TreeListWindowState* s)
{
    DeleteCriticalSection(&s->lock.section);
}

TreeListLockGuard::TreeListLockGuard(TreeListWindowState* s) : m_state(s)
{
    EnterCriticalSection(&s->lock.section);
    ++s->lock.depth;
}

TreeListLockGuard::~TreeListLockGuard()
{
    --m_state->lock.depth;
    LeaveCriticalSection(&m_state->lock.section);
}

// A nested message may hold the lock more than once; the loan gives back
// every level so that other threads are not kept out, and restores them all.
TreeListLockLoan::TreeListLockLoan(TreeListWindowState* s) : m_state(s), m_depth(s->lock.depth)
{
    s->lock.depth = 0;
    for (UINT i = 0; i < m_depth; ++i)
        LeaveCriticalSection(&s->lock.section);
}

TreeListLockLoan::~TreeListLockLoan()
{
    for (UINT i = 0; i < m_depth; ++i)
        EnterCriticalSection(&m_state->lock.section);
    m_state->lock.depth = m_depth;
}

bool TreeListCreateTables(TreeListWindowState* s)
{
    s->itemTable = static_cast<TreeListItemRecord**>(calloc(1, sizeof(TreeListItemRecord*)));
    s->rowItems = static_cast<UINT*>(calloc(1, sizeof(UINT)));
    s->tableCapacity = 0;
    if (s->itemTable && s->rowItems)
        return true;
    TreeListFreeTables(s);
    return false;
}

void TreeListFreeTables(TreeListWindowState* s)
{
    for (UINT c = 1; c < kTreeListMaxColumns; ++c) {
        free(s->cellTables[c]);
        s->cellTables[c] = nullptr;
    }
    free(s->itemTable);
    free(s->rowItems);
    s->itemTable = nullptr;
    s->rowItems = nullptr;
}

namespace {

template <typename T>
T* GrownCopy(const T* old, UINT oldCount, UINT newCount)
{
    T* grown = static_cast<T*>(calloc(newCount, sizeof(T)));
    if (grown && old)
        memcpy(grown, old, oldCount * sizeof(T));
    return grown;
}

}

// Every table grows to capacity + capacity / 2 + 64 entries at once; nothing
// changes when any allocation fails.
bool TreeListGrowTables(TreeListWindowState* s)
{
    const UINT oldCapacity = s->tableCapacity;
    const UINT newCapacity = oldCapacity + oldCapacity / 2 + 64;

    TreeListItemRecord** items = GrownCopy(s->itemTable, oldCapacity + 1, newCapacity + 1);
    UINT* rows = GrownCopy(s->rowItems, s->rowCount, newCapacity);
    TreeListCellRecord** cells[kTreeListMaxColumns] = {};
    bool ok = items && rows;
    for (UINT c = 1; ok && c < s->columnCount; ++c) {
        cells[c] = GrownCopy(s->cellTables[c], oldCapacity + 1, newCapacity + 1);
        ok = cells[c] != nullptr;
    }
    if (!ok) {
        free(items);
        free(rows);
        for (UINT c = 1; c < kTreeListMaxColumns; ++c)
            free(cells[c]);
        return false;
    }

    free(s->itemTable);
    free(s->rowItems);
    s->itemTable = items;
    s->rowItems = rows;
    for (UINT c = 1; c < s->columnCount; ++c) {
        free(s->cellTables[c]);
        s->cellTables[c] = cells[c];
    }
    s->tableCapacity = newCapacity;
    return true;
}

// Handles are given out in rising order from the one given out last; a freed
// number comes back only after the search has wrapped round. The caller has
// made sure that a slot is free.
UINT TreeListAllocateHandle(TreeListWindowState* s)
{
    UINT handle = s->lastHandle;
    do {
        handle = handle >= s->tableCapacity ? 1 : handle + 1;
    } while (s->itemTable[handle]);
    s->lastHandle = handle;
    return handle;
}

TreeListCellRecord* TreeListEnsureCell(TreeListWindowState* s, UINT item, UINT column)
{
    TreeListItemRecord* record = TreeListItem(s, item);
    if (!record || column == 0 || column >= s->columnCount)
        return nullptr;
    TreeListCellRecord*& cell = s->cellTables[column][item];
    if (!cell) {
        cell = static_cast<TreeListCellRecord*>(calloc(1, sizeof(TreeListCellRecord)));
        if (!cell)
            return nullptr;
        cell->iImage = -2;
        cell->state = record->state & (TVIS_BOLD | kStateFocused);
    }
    return cell;
}

void TreeListFreeCells(TreeListWindowState* s, UINT item)
{
    for (UINT c = 1; c < s->columnCount; ++c) {
        TreeListCellRecord*& cell = s->cellTables[c][item];
        if (cell) {
            free(cell->text);
            free(cell);
            cell = nullptr;
        }
    }
}

// Stores a copy of newText, reusing the buffer when the text fits into it.
// Texts longer than the 16-bit length allows are cut.
bool TreeListStoreText(char** text, WORD* length, const char* newText)
{
    size_t n = newText ? strlen(newText) : 0;
    if (n > kTreeListMaxTextLength)
        n = kTreeListMaxTextLength;
    if (!*text || n > *length) {
        char* buffer = static_cast<char*>(malloc(n + 1));
        if (!buffer)
            return false;
        free(*text);
        *text = buffer;
    }
    if (n)
        memcpy(*text, newText, n);
    (*text)[n] = '\0';
    *length = static_cast<WORD>(n);
    return true;
}
