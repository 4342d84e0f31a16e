#pragma once

#include "framework/DictionaryExtensions.h"
#include "framework/EnumParseHelper.h"
#include "framework/TryParse.h"
#include "game/models/saving/DataGroup.h"
#include "game/models/saving/GameSave.h"

namespace Dustreach {

class GameDataUpdateVisitor;

/// What one model keeps between runs: a save group. Field keys share one space over the whole save.
///
///     struct WellData final : ModelDataBase {
///         WellData() : ModelDataBase(DataGroup::WellModel) { Keep("WellLevel", level); }
///         int level = 3;
///     };
///
/// Data that tracks changes, or has a format of its own, lists its keys with `AddKey` and overrides `DataLoaded` and
/// `PrepareUpdatesToSave`. The two ways can be mixed.
class ModelDataBase {
public:
    ModelDataBase(const ModelDataBase&) = delete;
    ModelDataBase& operator=(const ModelDataBase&) = delete;
    virtual ~ModelDataBase() = default;

    /// The data of every model that saves nothing.
    [[nodiscard]] static ModelDataBase& Empty();

    [[nodiscard]] const std::string& SaveKey() const { return _saveKey; }
    [[nodiscard]] const std::vector<std::string>& SaveFieldsKeys() const { return _saveFieldsKeys; }
    [[nodiscard]] const DataVersion& Version() const { return _version; }
    [[nodiscard]] bool IsLoaded() const { return _isLoaded; }
    /// False for `EmptyData`, which is neither read nor written.
    [[nodiscard]] bool IsSaveable() const { return !_saveKey.empty(); }

    void Load();
    void MarkUnloaded() { _isLoaded = false; }
    /// For a change that must not be lost: this group alone is on disk when the call returns. A model that has just
    /// moved something into another's hands saves that one first. A change that follows others, such as a flag set as a
    /// task ends, wants `SavingModel::SaveAllNowAndAtEndOfFrame` instead. Data that was never loaded writes nothing.
    void Save();
    /// The changed fields, whose marks are then cleared; or, for a full request, all of them with the marks left alone.
    [[nodiscard]] SaveUpdates GetUpdates(bool cloudRequestDataMode);
    /// Migrates the loaded values and takes the visitor's version.
    void AcceptVisitor(const GameDataUpdateVisitor& visitor);

protected:
    explicit ModelDataBase(std::string_view saveKey)
        : _saveKey(saveKey)
    {
    }

    /// Loads the field from this key and writes it with every save, in the form of `ToSavedText`. The value that it has
    /// now is its default, for when nothing or nonsense is stored. The field must not move afterwards.
    template <class T>
    void Keep(std::string key, T& field)
    {
        _keptFields.push_back(
            {key, [key, &field, fallback = field](const SavedValues& values) { field = Read(values, key, fallback); },
                [&field] { return ToSavedText(field); }});
        AddKey(std::move(key));
    }

    void AddKey(std::string key) { _saveFieldsKeys.push_back(std::move(key)); }

    /// Runs after the kept fields are read. Every listed key is present, with the empty text if it was never saved.
    virtual void DataLoaded(const SavedValues&) {}
    /// Runs before the kept fields are written, and calls `AddUpdate` for the others.
    virtual void PrepareUpdatesToSave() {}

    template <class T>
    void AddUpdate(std::string key, const T& value)
    {
        _updates.emplace_back(std::move(key), ToSavedText(value));
    }

    /// Whether an entry with this change mark belongs in the running request. Clears the mark unless that is a full
    /// one.
    [[nodiscard]] bool TakeChange(bool& isChanged) const;
    /// True while every field is being gathered, changed or not.
    [[nodiscard]] bool CloudRequestDataMode() const { return _cloudRequestDataMode; }

private:
    struct KeptField {
        std::string key;
        std::function<void(const SavedValues&)> read;
        std::function<std::string()> write;
    };

    template <class T>
    static T Read(const SavedValues& values, const std::string& key, const T& fallback);

    std::string _saveKey;
    std::vector<std::string> _saveFieldsKeys;
    std::vector<KeptField> _keptFields;
    SaveUpdates _updates;
    DataVersion _version;
    bool _cloudRequestDataMode = false;
    bool _isLoaded = false;
};

/// The data of a model that saves nothing.
class EmptyData final : public ModelDataBase {
public:
    EmptyData()
        : ModelDataBase(std::string_view())
    {
    }
};

template <class T>
T ModelDataBase::Read(const SavedValues& values, const std::string& key, const T& fallback)
{
    const std::string text = GetString(values, key);
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::same_as<T, bool>) {
        return GetBool(values, key, fallback);
    } else if constexpr (std::same_as<T, int>) {
        return GetInt(values, key, fallback);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return GetLong(values, key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return GetFloat(values, key, fallback);
    } else if constexpr (NamedEnum<T>) {
        return text.empty() ? fallback : EnumParseHelper::TryParse(text, false, fallback);
    } else {
        T value{};
        return !text.empty() && TryParse::Json(text, value) ? value : fallback;
    }
}

}
