/*
 * Decides whether loaded data is older than the running game and, if so, sends it a
 * GameDataUpdateVisitor that carries the current version.
 */
#include "game/models/saving/GameUpdateModel.h"

#include "game/models/IModelsHolder.h"
#include "game/models/saving/GameDataUpdateVisitor.h"

namespace Dustreach {

namespace {

DataVersion ApplicationVersion()
{
    const std::string& text = Application::Current().Options().version;
    if (const auto version = DataVersion::Parse(text)) {
        return *version;
    }
    throw std::invalid_argument(fmt::format("The application's version \"{}\" is not of the form 1.2.3", text));
}

}

GameUpdateModel::GameUpdateModel()
    : _currentVersion(ApplicationVersion())
{
}

void GameUpdateModel::UpdateIfRequired(const IModelsHolder& holder, ModelDataBase& data)
{
    // Without a GameUpdateModel in the holder the data stays as it was read.
    if (const auto* model = holder.Find<GameUpdateModel>(); model && model->IsDataUpdateRequired(data)) {
        model->UpdateData(data);
    }
}

bool GameUpdateModel::IsDataUpdateRequired(const ModelDataBase& data) const
{
    // 0.0 is the lowest version there is, so the first test matters only when the game itself is
    // at 0.0.
    return data.IsSaveable() && (data.Version() == DataVersion() || data.Version() < _currentVersion);
}

void GameUpdateModel::UpdateData(ModelDataBase& data) const
{
    data.AcceptVisitor(GameDataUpdateVisitor(_currentVersion));
}

}
