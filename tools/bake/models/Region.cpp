/*
 * Cuts meshes along planes across an axis and sorts the pieces by region. Slice and Extract both
 * go through Split, which leaves no face reaching clearly to both sides of a plane, so Extract can
 * place a whole face by its centre alone. Lids is meant for what remains afterwards: it finds the
 * edges that lie on the cut plane and chains them into loops. Clipping, splitting and chaining
 * share one tolerance.
 */
#include "bake/models/Region.h"

#include <algorithm>
#include <utility>

namespace Bake {

namespace {

constexpr float OnPlane = 1e-4f;

/// The part of a face on the side of a plane that the sign of `side` names.
Face Clipped(const Face& face, int axis, float plane, float side)
{
    Face part = face;
    part.corners.clear();
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Corner& from = face.corners[i];
        const Corner& to = face.corners[(i + 1) % face.corners.size()];
        const float fromHeight = (from.position[axis] - plane) * side;
        const float toHeight = (to.position[axis] - plane) * side;
        // A corner within the tolerance counts as on the plane and goes to both parts, so no
        // second corner is made right beside it.
        if (fromHeight > -OnPlane) {
            part.corners.push_back(from);
        }
        if (std::min(fromHeight, toHeight) < -OnPlane && std::max(fromHeight, toHeight) > OnPlane) {
            // Heights of 3 and -1 give a share of 3 / 4, which is where the edge meets the plane.
            const float share = fromHeight / (fromHeight - toHeight);
            part.corners.push_back({mix(from.position, to.position, share), mix(from.color, to.color, share)});
        }
    }
    return part;
}

void Split(Mesh& mesh, int axis, float plane)
{
    const auto isAbove = [&](const Corner& corner) { return corner.position[axis] > plane + OnPlane; };
    const auto isBelow = [&](const Corner& corner) { return corner.position[axis] < plane - OnPlane; };
    // Appending inside the loop could move the faces being walked, so the upper parts wait here.
    std::vector<Face> upperParts;
    for (Face& face : mesh.faces) {
        if (std::ranges::any_of(face.corners, isAbove) && std::ranges::any_of(face.corners, isBelow)) {
            upperParts.push_back(Clipped(face, axis, plane, 1.0f));
            face = Clipped(face, axis, plane, -1.0f);
        }
    }
    mesh.Append({std::move(upperParts), {}});
}

bool Contains(const Region& region, vec3 point)
{
    const float place = point[region.axis];
    if (region.kind == Region::Kind::Stripes) {
        // With stripes 0.5 wide, 0.7 gives 1.4 and is in, while 0.2 gives 0.4 and is out. glm::mod
        // rounds down, so -0.2 gives 1.6 and the pattern carries on evenly below zero.
        return glm::mod(place / region.value, 2.0f) >= 1.0f;
    }
    return region.kind == Region::Kind::Above ? place > region.value : place < region.value;
}

/// An edge of a hole, running the way that its lid is wound.
struct Rim {
    Corner from;
    vec3 to;
    const Face* beside;
};

std::vector<Rim> FindRims(const Mesh& mesh, int axis, float plane)
{
    const auto isOnPlane = [&](const Corner& corner) { return std::abs(corner.position[axis] - plane) <= OnPlane; };
    std::vector<Rim> rims;
    for (const Face& face : mesh.faces) {
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Corner& next = face.corners[(i + 1) % face.corners.size()];
            if (isOnPlane(face.corners[i]) && isOnPlane(next)) {
                // Neighbouring faces run along a shared edge in opposite directions, so the lid
                // takes this edge backwards.
                rims.push_back({next, face.corners[i].position, &face});
            }
        }
    }
    return rims;
}

}

void Slice(Mesh& mesh, int axis, float start, float spacing)
{
    const Bounds bounds = mesh.GetBounds();
    // From -0.7, with a start of 0 and a spacing of 0.5, the first step is -1 and the first cut at
    // -0.5. The spacing must be positive.
    for (float step = std::ceil((bounds.min[axis] - start) / spacing); start + step * spacing < bounds.max[axis];
         ++step) {
        Split(mesh, axis, start + step * spacing);
    }
}

Mesh Extract(Mesh& mesh, const std::vector<Region>& regions)
{
    Mesh inside{std::exchange(mesh.faces, {}), {}};
    for (const Region& region : regions) {
        if (region.kind == Region::Kind::Stripes) {
            Slice(inside, region.axis, 0.0f, region.value);
        } else {
            Split(inside, region.axis, region.value);
        }
        // Faces outside go back to the mesh, already split, and only the others meet the next
        // region. With no regions, everything is taken out.
        for (Face& face : std::exchange(inside.faces, {})) {
            (Contains(region, face.Center()) ? inside : mesh).faces.push_back(std::move(face));
        }
    }
    return inside;
}

Mesh Lids(const Mesh& mesh, const Region& removed)
{
    Mesh lids;
    for (auto rims = FindRims(mesh, removed.axis, removed.value); !rims.empty();) {
        Face lid = *rims.front().beside;
        lid.corners.clear();
        for (auto rim = rims.begin(); rim != rims.end();) {
            // Copied first, because erasing the rim invalidates the iterator.
            const vec3 end = rim->to;
            lid.corners.push_back(rim->from);
            rims.erase(rim);
            rim = std::ranges::find_if(
                rims, [&](const Rim& next) { return distance(next.from.position, end) < OnPlane; });
        }
        if (lid.Normal() != vec3(0.0f)) {
            lids.faces.push_back(std::move(lid));
        }
    }
    return lids;
}

}
