/*
 * Keeps the player's equipment, tracks what is worn, and turns both into save text and back. A
 * piece sits in _pieces in order of arrival, in _piecesByGuid for lookup, and in _equipped while
 * worn, so adding and removing must keep these in step. Creating or removing a stored piece marks
 * its item id dirty, and a change of worn pieces marks the worn list. When loading, the pieces
 * must come before the worn list, which names them by GUID.
 */
#include "game/items/equipment/EquipmentHolder.h"

#include "framework/NumberText.h"
#include "framework/StringExtensions.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/Gun.h"
#include "game/models/SettingsModel.h"

namespace Dustreach {

namespace {

constexpr char ItemDelimiter = ';';
constexpr char PropertyDelimiter = ',';
constexpr char EquippedDelimiter = ',';
// Id, GUID, level, rarity, grade and new flag, in that order. SaveTextOf writes them and LoadPiece
// reads them by index, so the two must change together.
constexpr std::size_t PropertyCount = 6;

// A field that does not parse is logged and read as 0, so the caller has to cope with 0.
int ParseNumber(std::string_view field)
{
    const std::optional<int> number = TryParse::Int(field);
    if (!number) {
        OrvoLogger::LogError("Couldn't parse: {}", field);
    }
    return number.value_or(0);
}

// The blank before the grade is in every save there is.
std::string SaveTextOf(const IEquipment& piece)
{
    // For example, a new piece of id 7 with GUID abc, level 3, rarity 2 and grade 1 becomes
    // "7,abc,3,2, 1,1".
    const auto [rarity, grade] = piece.GetRarityGrade();
    return fmt::format("{},{},{},{}, {},{}", static_cast<int>(piece.Id()), piece.Guid(), piece.Level(),
        static_cast<int>(rarity), static_cast<int>(grade), piece.IsNew() ? 1 : 0);
}

std::string Joined(
    const EquipmentList& pieces, char delimiter, const std::function<std::string(const IEquipment&)>& textOf)
{
    // No pieces give an empty text, which both loaders take as nothing to load.
    std::string text;
    for (const Ref<IEquipment>& piece : pieces) {
        if (!text.empty()) {
            text += delimiter;
        }
        text += textOf(*piece);
    }
    return text;
}

}

EquipmentHolder::EquipmentHolder(const SettingsModel& settings)
    : _settings(settings)
{
}

Ref<Equipment> EquipmentHolder::CreateNewEquipment(ItemId id, RarityGrade rarityGrade, bool addToList, bool isNew)
{
    // Null when the id has neither gun nor outfit settings. With addToList false the piece goes to
    // the caller alone, and the holder neither finds nor saves it.
    Ref<Equipment> piece = Build(id, {.guid = Random::Uuid(), .rarityGrade = rarityGrade, .isNew = isNew});
    if (piece && addToList) {
        AddItem(piece);
        SetDirty(id);
    }
    return piece;
}

Ref<Equipment> EquipmentHolder::Build(ItemId id, EquipmentState state) const
{
    const ItemsSettings& catalogue = _settings.Local().Items();
    if (const auto* gun = catalogue.Find<GunSettings>(id)) {
        return Make<Gun>(*gun, std::move(state), _settings.Remote().Combat());
    }
    if (const auto* outfit = catalogue.Find<OutfitSettings>(id)) {
        return Make<Outfit>(*outfit, std::move(state));
    }
    OrvoLogger::LogError(
        "Failed to create new equipment with id {}: settings where not casted to EquipmentSettings.", id);
    return nullptr;
}

bool EquipmentHolder::AddItem(const Ref<Equipment>& piece)
{
    // try_emplace leaves an existing entry as it is and reports that, so a duplicate GUID is
    // refused before it reaches _pieces.
    if (!_piecesByGuid.try_emplace(piece->Guid(), piece).second) {
        OrvoLogger::LogError("A piece with the GUID {} is stored already.", piece->Guid());
        return false;
    }
    _pieces.push_back(piece);
    return true;
}

void EquipmentHolder::RemoveEquipment(const IEquipment& piece)
{
    // This local reference keeps the piece alive through the erasing below. The argument may be
    // that very piece, so from here on only the stored one is read.
    const Ref<IEquipment> stored = Find(piece.Guid());
    if (!stored) {
        return;
    }
    _piecesByGuid.erase(stored->Guid());
    std::erase(_pieces, stored);
    // The worn list is marked only if the piece was in it; taking off a spare leaves that list's
    // save text as it was.
    if (std::erase(_equipped, stored) > 0) {
        _isEquippedDirty = true;
    }
    SetDirty(stored->Id());
}

void EquipmentHolder::ResetEquipmentData()
{
    // The dirty marks go along with the pieces, so the reset itself asks for no save.
    _pieces.clear();
    _piecesByGuid.clear();
    _equipped.clear();
    _isDirtyById.clear();
    _isEquippedDirty = false;
}

EquipmentList EquipmentHolder::Where(const std::function<bool(const IEquipment&)>& test) const
{
    EquipmentList found;
    std::ranges::copy_if(_pieces, std::back_inserter(found), [&](const auto& piece) { return test(*piece); });
    return found;
}

EquipmentList EquipmentHolder::GetAllEquippedItems() const
{
    return Where([this](const IEquipment& piece) { return IsEquipped(piece); });
}

EquipmentList EquipmentHolder::GetAllUnEquippedItems() const
{
    return Where([this](const IEquipment& piece) { return !IsEquipped(piece); });
}

EquipmentList EquipmentHolder::GetAllEquipmentWithId(ItemId id) const
{
    return Where([id](const IEquipment& piece) { return piece.Id() == id; });
}

Ref<Equipment> EquipmentHolder::Find(const std::string& guid) const
{
    const auto found = _piecesByGuid.find(guid);
    return found == _piecesByGuid.end() ? nullptr : found->second;
}

// Find with an error in the log, for a caller who expects the piece to be there.
Ref<Equipment> EquipmentHolder::GetEquipment(const std::string& guid) const
{
    Ref<Equipment> piece = Find(guid);
    if (!piece) {
        OrvoLogger::LogError("Item does not exist with id: {}", guid);
    }
    return piece;
}

ItemId EquipmentHolder::GetItemIdFromGuid(const std::string& guid) const
{
    const Ref<Equipment> piece = Find(guid);
    return piece ? piece->Id() : ItemId::Undefined;
}

Ref<IEquipment> EquipmentHolder::Get(ItemId id) const
{
    // Several pieces may share the id; the one added earliest is returned.
    const auto found = std::ranges::find(_pieces, id, &IItem::Id);
    return found == _pieces.end() ? nullptr : *found;
}

void EquipmentHolder::EquipItem(const std::string& guid)
{
    const Ref<Equipment> piece = Find(guid);
    if (!piece) {
        OrvoLogger::LogError("Could not equip: {}", guid);
        return;
    }
    // Emptying the slot first keeps it to one worn piece, and sets the dirty mark for the push
    // below as well. The lookup has to come before it, so that an unknown GUID leaves the current
    // piece on.
    UnEquipItem(piece->Slot());
    _equipped.push_back(piece);
}

void EquipmentHolder::UnEquipItem(EquipmentSlot slot)
{
    std::erase_if(_equipped, [slot](const auto& worn) { return worn->Slot() == slot; });
    _isEquippedDirty = true;
}

bool EquipmentHolder::IsEquipped(const IEquipment& piece) const
{
    // Compares GUIDs, not objects, so another object with the same GUID counts as equipped too.
    return std::ranges::find(_equipped, piece.Guid(), &IEquipment::Guid) != _equipped.end();
}

Ref<IEquipment> EquipmentHolder::GetEquipped(EquipmentSlot slot) const
{
    const auto found = std::ranges::find(_equipped, slot, &IEquipment::Slot);
    return found == _equipped.end() ? nullptr : *found;
}

std::string EquipmentHolder::CreateItemListSaveString(ItemId id) const
{
    // Holds the pieces of one id only, in step with the dirty marks, which are also kept by id.
    return Joined(GetAllEquipmentWithId(id), ItemDelimiter, &SaveTextOf);
}

std::string EquipmentHolder::CreateEquippedSaveString() const
{
    return Joined(_equipped, EquippedDelimiter, &IEquipment::Guid);
}

void EquipmentHolder::LoadItemsFromString(std::string_view text)
{
    if (text.empty()) {
        return;
    }
    for (const std::string_view piece : Split(text, ItemDelimiter)) {
        LoadPiece(piece);
    }
}

void EquipmentHolder::LoadPiece(std::string_view text)
{
    const std::vector<std::string_view> fields = Split(text, PropertyDelimiter);
    // Any count but six is logged. Too few fields drop the piece, while with too many the first
    // six are still read.
    if (fields.size() != PropertyCount) {
        OrvoLogger::LogError("split data string has wrong amount of saved parameters");
    }
    if (fields.size() < PropertyCount) {
        return;
    }
    const auto id = static_cast<ItemId>(ParseNumber(fields[0]));
    if (id == ItemId::Undefined) {
        OrvoLogger::LogError("item id was not loaded!");
        return;
    }
    if (fields[1].empty()) {
        OrvoLogger::LogError("missing guid for item");
        return;
    }
    // A level that is unreadable or below 1 becomes 1, and only an exact 1 in the last field makes
    // the piece new.
    const EquipmentState state{.guid = std::string(fields[1]),
        .rarityGrade = {static_cast<Rarity>(ParseNumber(fields[3])), static_cast<Grade>(ParseNumber(fields[4]))},
        .level = std::max(ParseNumber(fields[2]), 1),
        .isNew = ParseNumber(fields[5]) == 1};
    // An id without settings or a GUID already held loses just this piece; the rest of the text
    // still loads.
    if (const Ref<Equipment> piece = Build(id, state)) {
        AddItem(piece);
    }
}

void EquipmentHolder::LoadEquippedFromString(std::string_view text)
{
    _equipped.clear();
    if (text.empty()) {
        return;
    }
    // A GUID that is not held is logged and skipped. If two pieces share a slot, the later one
    // stays on.
    for (const std::string_view guid : Split(text, EquippedDelimiter)) {
        EquipItem(std::string(guid));
    }
}

}
