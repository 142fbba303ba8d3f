#pragma once

namespace Features::Dialogue::Services {

/// Names the dialogue service in the game scene's scope; it offers no operations: it plays
/// dialogues on its own when their progression steps are executed.
class IDialogueService {
  public:
    virtual ~IDialogueService() = default;
};

} // namespace Features::Dialogue::Services
