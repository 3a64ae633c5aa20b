/*
 * Keeps the live cells in step with the view by adding and removing rows at either end. The pair
 * itemTypeStart and itemTypeEnd has to match the children of the content, so making or returning a
 * cell goes together with a change of one of them. After a scroll, UpdateItems turns the measured
 * gaps into rows through CoverSide; a refill empties the content with Restart and builds it up
 * through FillView. Both loops rely on a row function giving 0 when it can do nothing.
 */
#include "core/util/UtilTool.h"
#include "engine/base/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LinearLayout.h"
#include "ui/reel/ReelScroller.h"

namespace Orvane::UI {
namespace {

/// The place of an index in its row; an endless list has negative indices too.
int ColumnOf(int nIndex, int nCellsPerRow) {
    // The remainder keeps the sign of the index: for -1 and 3 cells a row, -1 % 3 is -1, and
    // adding 3 leads to column 2.
    return (nIndex % nCellsPerRow + nCellsPerRow) % nCellsPerRow;
}

} // namespace

float ReelScroller::contentSpacing() {
    if (m_ContentSpacing >= 0)
        return m_ContentSpacing;
    m_ContentSpacing = 0;
    if (!content)
        return m_ContentSpacing;
    if (const auto* line = content->Owner()->FindComponent<LinearLayout>())
        m_ContentSpacing = line->Spacing();
    m_GridLayout = content->Owner()->GetComponent<GridLayout>();
    if (m_GridLayout)
        m_ContentSpacing = GetDimension(m_GridLayout->Spacing());
    return m_ContentSpacing;
}

int ReelScroller::contentConstraintCount() {
    if (m_ContentConstraintCount > 0)
        return m_ContentConstraintCount;
    const GridLayout* grid = content ? content->Owner()->FindComponent<GridLayout>() : nullptr;
    if (grid && grid->Constraint() == GridConstraint::Flexible)
        Log::Warning("[ReelScroller] Flexible not supported yet");
    // At least 1, because the count serves as a divisor.
    m_ContentConstraintCount = grid ? std::max(grid->ConstraintCount(), 1) : 1;
    return m_ContentConstraintCount;
}

float ReelScroller::GetSize(const SceneObject& rCell) {
    // This call has to come first: it also finds m_GridLayout, which the next statement reads.
    const float spacing = contentSpacing();
    return spacing +
           (m_GridLayout ? GetDimension(m_GridLayout->CellSize()) : Layout::Measure(rCell, mDirection).Preferred);
}

SceneObject& ReelScroller::InstantiateNextItem(int nItemIdx) {
    SceneObject& cell = *prefabSource.GetObject();
    cell.SetParent(content->Owner());
    cell.SetActive(true);
    Core::UtilTool::SafeExecute(OnFillCellFunc, *cell.GetComponent<RectTransform>(), nItemIdx);
    return cell;
}

float ReelScroller::ReturnCell(int nChildIndex) {
    const Handle<SceneObject> cell = content->Owner()->Child(nChildIndex);
    // Measured while the cell is still in the content, since it goes back to its source next.
    const float size = GetSize(*cell);
    ReturnObjectAndSendMessage(cell);
    return size;
}

void ReelScroller::ReturnCellsFrom(int nChildIndex) {
    // From the last one down, so that a removal does not shift the children still to be returned.
    for (int index = content->Owner()->ChildCount() - 1; index >= nChildIndex; --index)
        ReturnObjectAndSendMessage(content->Owner()->Child(index));
}

void ReelScroller::Compensate(float fSize) {
    // A drag and the measured velocity must not notice the jump either.
    const Vec2 shift = GetVector(fSize);
    // A row of 50 that comes in at the top of a vertical list pushes the others down by 50; the
    // shift (0, 50) lifts the content by as much.
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    m_PrevPosition += shift;
    m_ContentStartPosition += shift;
}

void ReelScroller::WidenThreshold(float fRowSize) {
    constexpr float Headroom = 1.1f;
    // CoverSide removes a row only while more than the threshold reaches beyond the view. With a
    // larger row, that removal could open a gap and the row would have to come straight back. A
    // row of 120 raises a threshold of 100 to 132.
    if (threshold < fRowSize)
        threshold = fRowSize * Headroom;
}

float ReelScroller::NewItemAtEnd() {
    // With 3 cells a row, 7 live cells lack 2 to complete the last row, while 6 ask for a whole
    // row of 3.
    const int missing = contentConstraintCount() - content->Owner()->ChildCount() % contentConstraintCount();
    float size = 0;
    for (int added = 0; added < missing && (!IsFinite() || itemTypeEnd < totalCount); ++added)
        size = std::max(size, GetSize(InstantiateNextItem(itemTypeEnd++)));
    if (reverseDirection)
        Compensate(-size);
    WidenThreshold(size);
    return size;
}

float ReelScroller::DeleteItemAtEnd() {
    const int cellsPerRow = contentConstraintCount();
    // While a finite list moves, the rows at its end stay as long as the first row is live.
    if (IsMoving() && IsFinite() && itemTypeStart < cellsPerRow)
        return 0;
    float size = 0;
    for (int removed = 0; removed < cellsPerRow && content->Owner()->ChildCount() > 0; ++removed) {
        size = std::max(size, ReturnCell(content->Owner()->ChildCount() - 1));
        // Stops at the start of a row, as the last one may be short: 10 cells at 3 a row end in a
        // single cell, and removing it brings itemTypeEnd to 9, column 0.
        if (ColumnOf(--itemTypeEnd, cellsPerRow) == 0)
            break;
    }
    if (reverseDirection)
        Compensate(size);
    return size;
}

float ReelScroller::NewItemAtStart() {
    const int cellsPerRow = contentConstraintCount();
    // Relies on itemTypeStart being the first index of a row, which RefillCells sees to.
    if (IsFinite() && itemTypeStart < cellsPerRow)
        return 0;
    float size = 0;
    for (int added = 0; added < cellsPerRow; ++added) {
        // The index runs down while each cell goes to the front, so from 6 the cells 5, 4 and 3
        // end up in the order 3, 4, 5.
        SceneObject& cell = InstantiateNextItem(--itemTypeStart);
        cell.SetAsFirstSibling();
        size = std::max(size, GetSize(cell));
    }
    if (!reverseDirection)
        Compensate(size);
    WidenThreshold(size);
    return size;
}

float ReelScroller::DeleteItemAtStart() {
    if (IsMoving() && IsFinite() && itemTypeEnd >= totalCount - 1)
        return 0;
    float size = 0;
    for (int removed = 0; removed < contentConstraintCount() && content->Owner()->ChildCount() > 0; ++removed) {
        size = std::max(size, ReturnCell(0));
        ++itemTypeStart;
    }
    if (!reverseDirection)
        Compensate(-size);
    return size;
}

bool ReelScroller::UpdateItems() {
    const float lowGap = GetDimension(m_ContentBounds.Min - m_ViewBounds.Min);
    const float highGap = GetDimension(m_ViewBounds.Max() - m_ContentBounds.Max());
    // Horizontally the list starts at the low x edge, but vertically at the high y edge, so the
    // two gaps swap their roles.
    const bool startsLow = directionSign() > 0;
    const bool endChanged =
        CoverSide(startsLow ? highGap : lowGap, &ReelScroller::NewItemAtEnd, &ReelScroller::DeleteItemAtEnd);
    const bool startChanged =
        CoverSide(startsLow ? lowGap : highGap, &ReelScroller::NewItemAtStart, &ReelScroller::DeleteItemAtStart);
    return endChanged || startChanged;
}

bool ReelScroller::CoverSide(float fGap, float (ReelScroller::*rAddRow)(), float (ReelScroller::*rRemoveRow)()) {
    const auto step = fGap > 0 ? rAddRow : rRemoveRow;
    // A gap of 30 takes one row of 50. With 180 beyond the view and a threshold of 100, 80 is in
    // excess, so two rows of 50 go and 80 stays.
    const float needed = fGap > 0 ? fGap : -fGap - threshold;
    float done = 0;
    while (needed > done) {
        const float size = (this->*step)();
        if (size <= 0)
            break;
        done += size;
    }
    return done > 0;
}

void ReelScroller::Restart(int nIndex) {
    // The view may lie in a layout that has not run yet.
    Canvas::UpdateAll();
    StopMovement();
    itemTypeStart = itemTypeEnd = nIndex;
    ReturnCellsFrom(0);
}

float ReelScroller::FillView(float (ReelScroller::*rAddRow)(), float fFilled) {
    while (fFilled < GetDimension(viewRect().Size())) {
        const float size = (this->*rAddRow)();
        if (size <= 0)
            break;
        fFilled += size;
    }
    return fFilled;
}

void ReelScroller::PlaceContent(float fPosition) const {
    Vec2 position = content->AnchoredPosition();
    position[mDirection] = fPosition;
    content->SetAnchoredPosition(position);
}

void ReelScroller::RefillCells(int nOffset) {
    if (!prefabSource.prefabObj)
        return;
    const int offset = IsFinite() ? std::clamp(nOffset, 0, totalCount) : nOffset;
    const int index = reverseDirection ? totalCount - offset : offset;
    // The refill has to begin on a row boundary: index 7 at 3 cells a row is column 1, so the
    // first cell made is 6.
    const int column = ColumnOf(index, contentConstraintCount());
    Restart(index - column);
    // In reverse the offset counts from the end. If the index falls inside a row, that row is made
    // first and its size counts as filled; the others are added before it.
    if (reverseDirection)
        FillView(&ReelScroller::NewItemAtStart, column > 0 ? NewItemAtEnd() : 0);
    else
        FillView(&ReelScroller::NewItemAtEnd, 0);
    PlaceContent(0);
}

void ReelScroller::RefillCellsFromEnd(int nOffset) {
    if (!prefabSource.prefabObj || !IsFinite() || contentConstraintCount() > 1)
        return;
    const int offset = std::clamp(nOffset, 0, totalCount);
    Restart(reverseDirection ? offset : totalCount - offset);
    const float filled = FillView(reverseDirection ? &ReelScroller::NewItemAtEnd : &ReelScroller::NewItemAtStart, 0);
    const float excess = std::max(filled - GetDimension(viewRect().Size()), 0.0f);
    // Lines up the far edge: rows of 450 in a view of 400 exceed it by 50, so a vertical list
    // moves up by 50 and a horizontal one left by 50.
    PlaceContent(GetDimension(GetVector(reverseDirection ? -excess : excess)));
}

void ReelScroller::RefreshCells() {
    if (!IsActiveAndEnabled())
        return;
    itemTypeEnd = itemTypeStart;
    for (const Handle<SceneObject>& cell : content->Owner()->Children())
        if (!IsFinite() || itemTypeEnd < totalCount)
            Core::UtilTool::SafeExecute(OnFillCellFunc, *cell->GetComponent<RectTransform>(), itemTypeEnd++);
    // Cells beyond a reduced total go back only after the loop over the children. With start 5,
    // four live cells and a total of 7, indices 5 and 6 are filled and the children from 2 on are
    // returned.
    ReturnCellsFrom(itemTypeEnd - itemTypeStart);
}

void ReelScroller::ClearCells() {
    // The total goes to 0 too, or the next scroll would fill the view again. An endless list
    // becomes an empty finite one.
    itemTypeStart = itemTypeEnd = totalCount = 0;
    ReturnCellsFrom(0);
}

void ReelScroller::SetRefillCellIndex(int nIndex) {
    if (std::exchange(mRefillCellIndex, nIndex) != nIndex)
        RefillCells(nIndex);
}

} // namespace Orvane::UI
