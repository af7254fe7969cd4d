/*
 * Reads the points and segment identifiers of a profile by position, refusing positions outside
 * the lists.
 */
#include "VekMoxSectionProfile.h"

HRESULT VekMoxSectionProfile::Get2DProfilePoint(int position, VekMathPoint2D& point) const {
    if (position < 1 || position > Get2DProfileCount()) return E_INVALIDARG;
    // Positions count from 1: with three points, position 3 reads index 2, while 0 and 4 are
    // refused above.
    point = points_[static_cast<std::size_t>(position - 1)];
    return S_OK;
}

HRESULT VekMoxSectionProfile::GetSegmentIdentifier(int position, int& identifier) const {
    if (position < 1 || position > GetSegmentCount()) return E_INVALIDARG;
    identifier = segments_[static_cast<std::size_t>(position - 1)];
    return S_OK;
}
