#include "blocks/serializer/Pyx_BlocksSerializer.h"

#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_InputValues.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/operations/Pyx_Operations.h"
#include "blocks/operations/Pyx_VariableStatement.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/serializer/Pyx_BlockXML.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using Corvel::SceneObject;

// ----- block to records

// The drop preview sits in a body while a block is dragged, and a deleted
// block stays in the hierarchy until the frame ends; neither is program.
bool IsProgramBlock(I_Pyx_Block* block) {
  if (!block || !block->Transform() || block->Type() == BlockTypeEnum::none) return false;
  return !block->Transform()->Owner()->IsDestroyRequested();
}

// The label at child 0 of child 0 of child 0: the variable's name.
std::string VariableName(SceneObject* block) {
  // Every level is checked for a child before it is entered, so a block built differently gives an
  // empty name.
  if (block->ChildCount() == 0 || block->GetChild(0)->ChildCount() == 0) return {};
  SceneObject* header = block->GetChild(0)->GetChild(0);
  if (header->ChildCount() == 0) return {};
  auto* text = header->GetChild(0)->GetComponent<Corvel::Text>();
  return text ? text->GetText() : std::string();
}

Pyx_SerializableInput InputToSerializable(I_Pyx_BlockSectionHeaderInput* input) {
  Pyx_SerializableInput record;
  SceneObject* object = input->Transform() ? input->Transform()->Owner() : nullptr;
  // An input whose object is itself a block is an operation: it is saved as a nested record and
  // its value stays empty. Any other input is saved as its current text.
  if (auto* operation = object ? object->GetComponent<I_Pyx_Block>() : nullptr) {
    record.isOperation = true;
    record.operation = std::make_shared<Pyx_SerializableBlock>(Pyx_BlocksSerializer::BlockToSerializable(operation));
  } else {
    record.value = input->InputValues().stringValue;
  }
  return record;
}

Pyx_SerializableSection SectionToSerializable(I_Pyx_BlockSection* section) {
  Pyx_SerializableSection record;
  if (I_Pyx_BlockSectionHeader* header = section->Header()) {
    // The arrays are rebuilt at every drop; an edit since then (a value
    // typed, an operation put in) must be seen as it is now.
    header->UpdateItemsArray();
    header->UpdateInputsArray();
    for (const auto& input : header->InputsArray()) {
      if (input) record.inputs.push_back(InputToSerializable(input.Get()));
    }
  }
  if (I_Pyx_BlockSectionBody* body = section->Body()) {
    body->UpdateChildBlocksList();
    for (const auto& child : body->ChildBlocksArray()) {
      // The order of the records is the order of the body's list, and so the order in which the
      // blocks are made again.
      if (IsProgramBlock(child.Get())) record.childBlocks.push_back(Pyx_BlocksSerializer::BlockToSerializable(child.Get()));
    }
  }
  return record;
}

// ----- records to block

// Block names come from files: a plain template name, never a path.
bool IsPlainName(const std::string& name) {
  // "Repeat" passes and "Custom/Repeat" does not, since FindBlockTemplate adds the folders itself.
  // Both slashes are refused whatever the platform. A NUL is refused too, as it would cut the name
  // short wherever it is taken as a C string.
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

std::shared_ptr<Corvel::TemplateResource> FindBlockTemplate(const std::string& blockName) {
  if (!IsPlainName(blockName)) return nullptr;
  // The order decides which template wins: a name found in both folders gives the one directly in
  // Blocks/.
  for (const std::string& folder : {std::string("Blocks/"), std::string("Blocks/Custom/")}) {
    if (Corvel::Resources::Exists(folder + blockName)) {
      return Corvel::Resources::Load<Corvel::TemplateResource>(folder + blockName);
    }
  }
  return nullptr;
}

// A variable named by a rebuilt block exists afterwards, as one the pupil
// made: through the new-variable panel when the scene has one, else
// straight in the variables manager with the panel's starting value.
void EnsureVariable(const std::string& name) {
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  // A variable that already exists keeps its value; loading a block does not reset it.
  if (!variables || name.empty() || variables->ContainsVariable(name)) return;
  variables->CreateAndAddVarToPanel(name);
  // The list is asked again rather than the panel, because the call above does nothing when the
  // scene has no panel. A variable the panel did add keeps the value it was given there.
  if (!variables->ContainsVariable(name)) variables->AddOrUpdateVariable(name, "0");
}

int OptionIndex(const Corvel::Dropdown& dropdown, const std::string& text) {
  const auto& options = dropdown.Options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The first option with exactly this text wins, so upper and lower case matter.
    if (options[i].text == text) return static_cast<int>(i);
  }
  return Corvel::Dropdown::kNone;
}

// Blocks list some dropdown options only before their first frame; the
// choice is made again once they are there. A value that is still no
// option leaves the dropdown with nothing chosen.
Corvel::Routine ChooseAfterStart(Corvel::Ref<Corvel::Dropdown> dropdown, Corvel::Ref<I_Pyx_BlockSectionHeaderInput> input,
                                 std::string value) {
  // The coroutine outlives its caller, which is why it takes references and a copy of the text
  // rather than raw pointers.
  co_await Corvel::NextFrame();
  // The dropdown may have gone during the wait. One that already shows the value is left alone.
  if (!dropdown || dropdown->SelectedText() == value) co_return;
  dropdown->SetValue(OptionIndex(*dropdown, value));
  if (input) input->UpdateValues();
}

// Where a load lists the values that are no numbers; set for the length of
// one top-level SerializableToBlock call that asked for them.
std::vector<Pyx_NotANumber>* s_notNumbers = nullptr;

bool TakesOnlyNumbers(const Corvel::InputField& field) {
  return field.ContentType() == Corvel::InputContentType::IntegerNumber ||
         field.ContentType() == Corvel::InputContentType::DecimalNumber;
}

// A number in plain digits, the float's largest for what lies beyond it.
std::string PlainDigits(float number) {
  if (std::isinf(number)) number = std::copysign(std::numeric_limits<float>::max(), number);
  std::string text = fmt::format("{:.6f}", number);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// A number input keeps what it would take as typed; a saved number it
// would read otherwise goes in as plain digits, and a saved word is told.
void SetNumber(Corvel::InputField& field, I_Pyx_Block* block, int inputIndex, const std::string& value) {
  field.SetText(value);
  if (value.empty()) return;
  const Pyx_InputValues saved = Pyx_InputValues::FromText(value);
  const Pyx_InputValues kept = Pyx_InputValues::FromText(field.GetText());
  if (!saved.isText && !kept.isText && kept.floatValue == saved.floatValue) return;
  if (!saved.isText && !std::isnan(saved.floatValue)) {
    field.SetText(PlainDigits(saved.floatValue));
    return;
  }
  if (s_notNumbers && block && block->Transform()) {
    s_notNumbers->push_back({block->Transform()->Owner()->Name(), inputIndex + 1, value});
  }
}

void SetLiteral(I_Pyx_Block* block, int inputIndex, I_Pyx_BlockSectionHeaderInput* input, const std::string& value) {
  SceneObject* object = input->Transform() ? input->Transform()->Owner() : nullptr;
  if (!object) return;
  if (auto* field = object->GetComponent<Corvel::InputField>()) {
    if (TakesOnlyNumbers(*field)) SetNumber(*field, block, inputIndex, value);
    else field->SetText(value);
  } else if (auto* dropdown = object->GetComponent<Corvel::Dropdown>()) {
    if (inputIndex == 0 && dynamic_cast<Pyx_VariableStatement*>(block->Instruction())) EnsureVariable(value);
    dropdown->SetValue(OptionIndex(*dropdown, value));
    auto* host = dynamic_cast<Corvel::Behaviour*>(input);
    if (!value.empty() && host) host->StartRoutine(ChooseAfterStart(dropdown, input, value));
  }
  input->UpdateValues();
}

void RebuildInputs(I_Pyx_Block* block, I_Pyx_BlockSectionHeader* header, const Pyx_SerializableSection& record,
                   I_Pyx_ProgrammingEnv* env) {
  // The inputs as they were before any operation took an input's place.
  const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput> inputs = header->InputsArray();
  // Inputs are matched by position. If the template has two and the record three, the third saved
  // one is dropped; if the record has fewer, the remaining inputs keep the template's values.
  const std::size_t count = std::min(inputs.size(), record.inputs.size());
  for (std::size_t j = 0; j < count; ++j) {
    I_Pyx_BlockSectionHeaderInput* input = inputs[j].Get();
    const Pyx_SerializableInput& saved = record.inputs[j];
    if (!input) continue;
    if (saved.isOperation) {
      if (!saved.operation) continue;
      // The operation is built whole, with its own inputs, before it goes into place. If it cannot
      // be made, the input stays as the template has it.
      SceneObject* operation = Pyx_BlocksSerializer::SerializableToBlock(*saved.operation, env);
      if (operation) Pyx_BlockUtils::PutOperationIntoInput(operation, input);
    } else {
      SetLiteral(block, static_cast<int>(j), input, saved.value);
    }
  }
}

void RebuildSection(I_Pyx_Block* block, I_Pyx_BlockSection* section, const Pyx_SerializableSection& record,
                    I_Pyx_ProgrammingEnv* env) {
  I_Pyx_BlockSectionHeader* header = section->Header();
  if (header) RebuildInputs(block, header, record, env);
  if (I_Pyx_BlockSectionBody* body = section->Body(); body && body->Transform()) {
    for (const auto& child : record.childBlocks) {
      SceneObject* made = Pyx_BlocksSerializer::SerializableToBlock(child, env);
      if (!made) continue;
      // The block was made under the environment at its saved position; keeping the world position
      // stops it from jumping when the body becomes its parent.
      made->SetParent(body->Transform()->Owner(), Corvel::KeepWorld::Yes);
      // Known at once, not only after the next drop: the editor lets a
      // block attach below this one only when it sits in a section.
      if (auto* placed = made->GetComponent<Pyx_Block>()) placed->RefreshParentSection();
    }
    body->UpdateChildBlocksList();
  }
  if (header) {
    // Operations may have taken the places of inputs since the arrays were last built, so they are
    // collected again to hold what is there now.
    header->UpdateItemsArray();
    header->UpdateInputsArray();
  }
}

void RegisterTrigger(SceneObject* object, I_Pyx_Block* block, I_Pyx_ProgrammingEnv* env) {
  if (block->Type() != BlockTypeEnum::trigger) return;
  auto* stack = object->GetComponent<I_Pyx_BlocksStack>();
  // Without a manager or a stack component the block is still built, only not registered. The
  // stack is registered together with the environment's target object.
  if (Pyx_ExecutionManager* manager = Pyx_ExecutionManager::instance.Get(); manager && stack) {
    manager->AddToBlocksStackArray(stack, env->TargetObject());
  }
}

// Text beside the element; white space around it is fine.
bool IsText(pugi::xml_node node) {
  if (node.type() != pugi::node_pcdata && node.type() != pugi::node_cdata) return false;
  return std::string_view(node.value()).find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// A name holding a NUL fails IsPlainName and so ends up in the warning, where the raw character
// should not be printed.
std::string Printable(const std::string& name) { return name.find('\0') == std::string::npos ? name : "(a name with NUL)"; }

} // namespace

Pyx_SerializableBlock Pyx_BlocksSerializer::BlockToSerializable(I_Pyx_Block* block) {
  Pyx_SerializableBlock record;
  // A missing block gives an empty record rather than an error.
  if (!block || !block->Transform()) return record;
  SceneObject* object = block->Transform()->Owner();
  // The object's name doubles as the template name when the block is built again.
  record.blockName = object->Name();
  record.position = block->Transform()->Position();
  // A variable block is recognised by its instruction's type, not by its name or label.
  record.isVariable = dynamic_cast<Pyx_Op_Variable*>(block->Instruction()) != nullptr;
  if (record.isVariable) record.varName = VariableName(object);
  if (I_Pyx_BlockLayout* layout = block->Layout()) {
    for (const auto& section : layout->SectionsArray()) {
      if (section) record.sections.push_back(SectionToSerializable(section.Get()));
    }
  }
  return record;
}

std::string Pyx_BlocksSerializer::SerializableToXML(const Pyx_SerializableBlock& block) {
  pugi::xml_document document;
  Pyx_BlockXML::SBlockToXElement(block, document);
  std::ostringstream out;
  document.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  std::string text = out.str();
  // The newline after the closing tag is dropped, so the text ends with the element itself.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::optional<Pyx_SerializableBlock> Pyx_BlocksSerializer::XMLToSerializable(std::string_view blockString,
                                                                             std::string* error) {
  std::string ignored;
  std::string& why = error ? *error : ignored;
  // Cleared first, so a message left from an earlier call is not taken for this one's.
  why.clear();
  // A text this short counts as no program at all: nothing is returned and the message stays
  // empty, unlike the failures below.
  if (blockString.size() < 2) return std::nullopt;
  pugi::xml_document document;
  // parse_fragment makes pugixml keep text that stands outside the elements; without it such text
  // would be dropped and the check below could not see it. parse_ws_pcdata_single keeps white
  // space that is an element's only content, so an input value of one space survives.
  const pugi::xml_parse_result parsed = document.load_buffer(
      blockString.data(), blockString.size(), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment, pugi::encoding_utf8);
  if (!parsed) {
    why = std::string("not XML (") + parsed.description() + " at character " + std::to_string(parsed.offset) + ")";
    return std::nullopt;
  }
  // Exactly one element, with nothing but white space around it.
  pugi::xml_node root;
  for (pugi::xml_node node : document.children()) {
    if (IsText(node)) {
      why = "not one XML element: text beside it";
      return std::nullopt;
    }
    // Comments and the like may stand beside the element and are passed over.
    if (node.type() != pugi::node_element) continue;
    if (root) {
      why = "not one XML element: a second element";
      return std::nullopt;
    }
    root = node;
  }
  if (!root) {
    why = "no XML element";
    return std::nullopt;
  }
  return Pyx_BlockXML::XElementToSBlock(root, why);
}

SceneObject* Pyx_BlocksSerializer::SerializableToBlock(const Pyx_SerializableBlock& block,
                                                     I_Pyx_ProgrammingEnv* programmingEnv,
                                                     std::vector<Pyx_NotANumber>* notNumbers) {
  // Nested blocks are rebuilt through this call too: they report to the
  // list of the top-level call.
  std::vector<Pyx_NotANumber>* outer = s_notNumbers;
  if (notNumbers) s_notNumbers = notNumbers;
  SceneObject* made = Rebuild(block, programmingEnv);
  s_notNumbers = outer;
  return made;
}

SceneObject* Pyx_BlocksSerializer::Rebuild(const Pyx_SerializableBlock& block, I_Pyx_ProgrammingEnv* programmingEnv) {
  if (!programmingEnv || !programmingEnv->Transform()) return nullptr;
  auto found = FindBlockTemplate(block.blockName);
  if (!found) {
    Corvel::Log::Warning("Pyx_BlocksSerializer: no block template named '{0}'; the block is left out.",
                         Printable(block.blockName));
    return nullptr;
  }
  SceneObject* object =
      found->Get().Instantiate(block.position, Corvel::Quaternion::Identity(), programmingEnv->Transform()->Owner());
  auto* made = object ? object->GetComponent<I_Pyx_Block>() : nullptr;
  if (!made) {
    Corvel::Log::Warning("Pyx_BlocksSerializer: the template '{0}' is not a block; it is left out.", block.blockName);
    if (object) object->GetWorld().DestroyImmediate(object);
    return nullptr;
  }
  object->SetName(block.blockName);
  if (block.isVariable) {
    SceneObject* header = object->ChildCount() > 0 && object->GetChild(0)->ChildCount() > 0
                              ? object->GetChild(0)->GetChild(0)
                              : nullptr;
    auto* label = header && header->ChildCount() > 0 ? header->GetChild(0)->GetComponent<Corvel::Text>() : nullptr;
    if (label) label->SetText(block.varName);
    EnsureVariable(block.varName);
  }
  if (auto* pyxBlock = dynamic_cast<Pyx_Block*>(made)) pyxBlock->RegisterSpots();

  if (I_Pyx_BlockLayout* layout = made->Layout()) {
    const auto& sections = layout->SectionsArray();
    const std::size_t count = std::min(sections.size(), block.sections.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (sections[i]) RebuildSection(made, sections[i].Get(), block.sections[i], programmingEnv);
    }
  }
  RegisterTrigger(object, made, programmingEnv);
  return object;
}

bool Pyx_BlocksSerializer::HasBlockTemplate(const std::string& blockName) {
  if (!IsPlainName(blockName)) return false;
  return Corvel::Resources::Exists("Blocks/" + blockName) || Corvel::Resources::Exists("Blocks/Custom/" + blockName);
}

bool Pyx_BlocksSerializer::SaveBlock(I_Pyx_Block* block) {
  if (!block) return false;
  const std::string xml = SerializableToXML(BlockToSerializable(block));
  // Load reads this same file, so the folder and file name here and there must change together.
  return Pyx_ProgramFile::WriteWhole(Pyx_DataFolder::SavesFolder() / "code.txt", xml).ok;
}

SceneObject* Pyx_BlocksSerializer::Load() {
  auto text = Pyx_ProgramFile::ReadWhole(Pyx_DataFolder::SavesFolder() / "code.txt");
  if (!text.ok) return nullptr;
  auto* env = Corvel::World::Current().FindObjectOfType<Pyx_ProgrammingEnv>();
  // The reason for a refusal is not asked for: a missing file, faulty XML, a scene without an
  // environment and an unknown template all give the caller null.
  auto record = XMLToSerializable(text.text);
  return env && record ? SerializableToBlock(*record, env) : nullptr;
}
