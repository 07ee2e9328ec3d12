// The row list against a simple reference tree after random inserts,
// deletes, expands and collapses.
#include "TreeListFixture.h"
#include <algorithm>
#include <memory>
#include <random>

namespace {

// A null handle marks a deleted node. The object itself stays allocated, so pointers to it remain
// valid for the life of the tree.
struct Node {
    HTREEITEM handle = nullptr;
    Node* parent = nullptr;
    std::vector<Node*> children;
    bool expanded = false;
};

// Models the expected tree without any of the control's own bookkeeping. Nodes are owned by
// m_nodes, which never shrinks, while the root and child lists hold plain pointers in display
// order.
class ReferenceTree {
public:
    // A null parent stands for the root level. The list is returned by reference so that callers
    // can change it in place.
    std::vector<Node*>& ChildrenOf(Node* parent) { return parent ? parent->children : m_roots; }

    Node* Add(Node* parent, size_t position, HTREEITEM handle)
    {
        m_nodes.push_back(std::make_unique<Node>());
        Node* node = m_nodes.back().get();
        node->handle = handle;
        node->parent = parent;
        std::vector<Node*>& siblings = ChildrenOf(parent);
        // A position past the end is cut back to an append: with three siblings, position 4
        // becomes 3.
        siblings.insert(siblings.begin() + static_cast<long>(std::min(position, siblings.size())), node);
        return node;
    }

    // The node must still be in its parent's list, because erase needs a position that was found.
    // Unlinking it comes first; Forget then marks the whole subtree as deleted.
    void Remove(Node* node)
    {
        std::vector<Node*>& siblings = ChildrenOf(node->parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), node));
        Forget(node);
    }

    // The order is that of creation, not of display. It depends on nothing but the earlier steps,
    // so a seed leads to the same picks each time.
    std::vector<Node*> Live() const
    {
        std::vector<Node*> live;
        for (const auto& node : m_nodes)
            if (node->handle)
                live.push_back(node.get());
        return live;
    }

    // Walks parents before children and skips the subtree of a collapsed node. Nodes inside keep
    // their own expanded flags, so they reappear as they were when the ancestor opens again.
    void VisibleRows(const std::vector<Node*>& level, std::vector<HTREEITEM>& rows) const
    {
        for (Node* node : level) {
            rows.push_back(node->handle);
            if (node->expanded)
                VisibleRows(node->children, rows);
        }
    }

    std::vector<HTREEITEM> Rows() const
    {
        std::vector<HTREEITEM> rows;
        VisibleRows(m_roots, rows);
        return rows;
    }

private:
    // Goes through the children before clearing the list that leads to them.
    void Forget(Node* node)
    {
        for (Node* child : node->children)
            Forget(child);
        node->children.clear();
        node->handle = nullptr;
    }

    std::vector<Node*> m_roots;
    std::vector<std::unique_ptr<Node>> m_nodes;
};

// Answers the list's size when the node is absent; the callers look up nodes that are in the list.
size_t IndexOf(const std::vector<Node*>& siblings, const Node* node)
{
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
}

}

// Applies the same random change to the control and to the model, then compares the two. The
// control goes first, because the model needs the handle it returns.
class TreeListRowsTest : public TreeListTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // Inserts at a random position and answers the node it made.
    void RandomInsert(std::mt19937& random)
    {
        std::vector<Node*> live = model.Live();
        // Uses the root when the tree is empty and otherwise about one time in four; the rest of
        // the time a random live node becomes the parent.
        Node* parentNode = live.empty() || random() % 4 == 0 ? nullptr : live[random() % live.size()];
        std::vector<Node*>& siblings = model.ChildrenOf(parentNode);
        HTREEITEM parentHandle = parentNode ? parentNode->handle : TVI_ROOT;
        HTREEITEM after = TVI_LAST;
        // Starts as an append to match TVI_LAST. The cases below must change after and position
        // together, or the model would drift from the control.
        size_t position = siblings.size();
        switch (random() % 5) {
        case 0:
            after = TVI_FIRST;
            position = 0;
            break;
        case 1: {
            // Ranges from 0 to one past the end: with three siblings, 0 to 4. The value 4 checks
            // that the control appends, as the model does by clamping.
            const UINT n = random() % (siblings.size() + 2);
            after = reinterpret_cast<HTREEITEM>(TLI_ATPOSITION + n);
            position = n;
            break;
        }
        case 2:
            // With no sibling to insert after, the TVI_LAST default stands.
            if (!siblings.empty()) {
                const size_t i = random() % siblings.size();
                after = siblings[i]->handle;
                position = i + 1;
            }
            break;
        case 3:
            if (parentNode) {
                // Beside the chosen node, as its sibling.
                const bool afterIt = random() % 2 == 0;
                std::vector<Node*>& beside = model.ChildrenOf(parentNode->parent);
                const size_t i = IndexOf(beside, parentNode);
                // For these two insert positions the chosen node is passed where the parent
                // normally goes, and the new item becomes its sibling. The model therefore adds it
                // under the node's own parent.
                HTREEITEM handle = Insert(parentNode->handle, afterIt ? TLI_AFTERITEM : TLI_BEFOREITEM, "n");
                ASSERT_NE(handle, nullptr);
                model.Add(parentNode->parent, afterIt ? i + 1 : i, handle);
                return;
            }
            break;
        default:
            break;
        }
        HTREEITEM handle = Insert(parentHandle, after, "n");
        // A failed insert leaves the function before the model is touched. A null handle in the
        // model would count as a deleted node.
        ASSERT_NE(handle, nullptr);
        model.Add(parentNode, position, handle);
    }

    void ExpectRowsMatch(int step)
    {
        const std::vector<HTREEITEM> expected = model.Rows();
        // The lists are compared first, so the row lookups below run against an order already
        // known to match.
        ASSERT_EQ(Rows(), expected) << "step " << step;
        // Checks the reverse direction, from item to row number.
        for (size_t row = 0; row < expected.size(); ++row)
            ASSERT_EQ(Send(TLM_GETITEMROW, 0, reinterpret_cast<LPARAM>(expected[row])), static_cast<LRESULT>(row));
        // Covers nodes hidden under collapsed ancestors too, which the row list cannot show.
        for (Node* node : model.Live()) {
            const std::vector<Node*>& siblings = model.ChildrenOf(node->parent);
            const size_t i = IndexOf(siblings, node);
            ASSERT_EQ(Next(TVGN_PARENT, node->handle), node->parent ? node->parent->handle : nullptr);
            ASSERT_EQ(Next(TVGN_NEXT, node->handle), i + 1 < siblings.size() ? siblings[i + 1]->handle : nullptr);
            ASSERT_EQ(Next(TVGN_CHILD, node->handle), node->children.empty() ? nullptr : node->children[0]->handle);
        }
        ASSERT_EQ(static_cast<size_t>(Send(TVM_GETCOUNT)), model.Live().size());
    }

    ReferenceTree model;
};

TEST_P(TreeListRowsTest, RowsFollowRandomChanges)
{
    std::mt19937 random(GetParam());
    for (int step = 0; step < 1500; ++step) {
        std::vector<Node*> live = model.Live();
        const unsigned choice = random() % 10;
        // Below five nodes the step always inserts, so the tree cannot run empty for long.
        // Otherwise the ten values split into four for inserting, two for deleting and four for
        // toggling.
        if (live.size() < 5 || choice < 4) {
            RandomInsert(random);
        } else if (choice < 6) {
            Node* node = live[random() % live.size()];
            ASSERT_TRUE(Delete(node->handle));
            // Takes the node's whole subtree out of the model, matching a delete that removes the
            // children as well.
            model.Remove(node);
        } else {
            Node* node = live[random() % live.size()];
            ASSERT_TRUE(Expand(node->handle, TVE_TOGGLE));
            // Flips the flag for childless nodes too. Children inserted under such a node later
            // are expected to be visible at once.
            node->expanded = !node->expanded;
        }
        ExpectRowsMatch(step);
    }
}

// Fixed seeds make a failing step repeatable, since mt19937 yields the same numbers for the same
// seed.
INSTANTIATE_TEST_SUITE_P(Seeds, TreeListRowsTest, ::testing::Values(1u, 42u, 20240607u));
