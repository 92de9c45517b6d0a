/*
 * Expands XML templates, builds nodes from them and checks the copies made of those nodes.
 * Instantiate takes the usual way: it registers Casket, gives a library the shared kit and the
 * test's own view, expands the template T, builds it and clones the result. Casket and Prize have
 * one field of each sort that the markup must fill: text, number, node reference, list and action.
 * Faults may come up at any stage on that way, and the last test expects a ParseError with file
 * and line for them.
 */
#include "platform/scene/template_library.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "platform/scene/authored_actions.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"

namespace fern::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// No component, just a plain value: each prizes element inside a Casket element fills one entry of
// the list.
struct Prize {
  void Describe(Fields& fields) {
    fields("id", id);
    fields("holder", holder);
  }

  int id = 0;
  Ref<Node> holder;
};

class Casket : public Component {
 public:
  // The names given here are the ones that the markup uses for attributes and nested elements, so
  // renaming one breaks the templates that use it.
  void Describe(Fields& fields) override {
    fields("label", label);
    fields("count", count);
    fields("lid", lid);
    fields("prizes", prizes);
    fields("onOpen", onOpen);
    // Bound to this casket, so the count that rises tells which casket an action reached.
    fields.Method("Add", {this, [this] { ++count; }});
  }

  std::string label;
  int count = 0;
  Ref<Node> lid;
  std::vector<Prize> prizes;
  AuthoredActions onOpen;
};

// An empty badge drops the badge node. The foot slot holds a fallback for when nothing is put in,
// and giftbox is itself made of a box, so values and content pass through two pieces.
constexpr std::string_view kKit = R"(<templates>
  <piece name="box" label="plain" badge="">
    <node>
      <Casket label="$label" count="1"/>
      <node name="body"><slot/></node>
      <node name="foot"><slot name="foot"><node name="fallback"/></slot></node>
      <node name="badge" if="$badge"/>
    </node>
  </piece>
  <piece name="giftbox" to=""><box label="for ${to}" badge="yes"><node name="ribbon"/><slot/></box></piece>
</templates>)";

// Goes the way that a template takes from the packer to the game.
Ref<Node> Instantiate(std::string_view xml) {
  // Runs for each template built, so registering the same component again has to be harmless.
  ComponentRegistry::Register<Casket>();
  TemplateLibrary library;
  library.AddFile("kit.xml", kKit);
  library.AddFile("view.xml", xml);
  return BuildTemplate("T.template", library.Expand("T"))->Clone();
}

std::vector<std::string> ChildNames(const Ref<Node>& node) {
  std::vector<std::string> names;
  for (const Ptr<Node>& child : node->Children()) names.push_back(child->Name());
  return names;
}

TEST(TemplateLibrary, FillsParametersAndSlotsThroughNestedPieces) {
  const Ref<Node> root = Instantiate(R"(
    <template name="T" base="giftbox" to="Ann" count="3">
      <repeat count="2" from="1"><node name="toy$i"/></repeat>
      <box slot="foot"><Casket count="7"/><at path="body" active="false"><node name="extra"/></at></box>
    </template>)");
  EXPECT_EQ(root->Name(), "T");
  EXPECT_EQ(root->GetComponent<Casket>()->label, "for Ann");
  // No piece has a parameter called count, so the value goes to the field of the root's Casket and
  // replaces the 1 from the kit.
  EXPECT_EQ(root->GetComponent<Casket>()->count, 3);
  EXPECT_THAT(ChildNames(root), ElementsAre("body", "foot", "badge"));
  // The ribbon comes first because giftbox writes it ahead of its own slot; the repeat then counts
  // two toys from 1.
  EXPECT_THAT(ChildNames(root->Find("body")), ElementsAre("ribbon", "toy1", "toy2"));
  EXPECT_THAT(ChildNames(root->Find("foot")), ElementsAre("box"));

  const Ref<Node> inner = root->Find("foot/box");
  // The Casket written inside the box sets fields on the one that the piece already has and adds
  // no second one.
  ASSERT_EQ(inner->Components().size(), 1u);
  EXPECT_EQ(inner->GetComponent<Casket>()->label, "plain");
  EXPECT_EQ(inner->GetComponent<Casket>()->count, 7);
  EXPECT_FALSE(inner->Find("body")->ActiveSelf());
  EXPECT_TRUE(inner->Find("body/extra"));
  EXPECT_THAT(ChildNames(inner->Find("foot")), ElementsAre("fallback"));
}

TEST(TemplateLibrary, WiresReferencesAndActionsToTheCopy) {
  const Ref<Node> root = Instantiate(R"(
    <template name="T">
      <Casket onOpen="hide lid; call .Add; call other.Add"><prizes id="4" holder="shelf/lid"/><prizes id="5"/></Casket>
      <node name="shelf"><node name="lid"/></node>
      <box name="other"/>
    </template>)");
  const Ref<Casket> casket = root->GetComponent<Casket>();
  // The markup never sets lid; the field is filled with the node of that name, found below the
  // shelf.
  EXPECT_EQ(casket->lid, root->Find("shelf/lid"));
  ASSERT_EQ(casket->prizes.size(), 2u);
  EXPECT_EQ(casket->prizes[0].holder, casket->lid);
  EXPECT_EQ(casket->prizes[1].id, 5);

  casket->onOpen.Run(*root);
  EXPECT_FALSE(casket->lid->ActiveSelf());
  EXPECT_EQ(casket->count, 1);
  // The other casket began at the 1 that box gives it, while the root's plain Casket began at 0.
  EXPECT_EQ(root->Find<Casket>("other")->count, 2);
}

// A window's close button: the window passes its closeAction on to the button's own action.
TEST(TemplateLibrary, AnActionWrittenEmptyIsNoActionWhileOneLeftOutKeepsItsDefault) {
  constexpr std::string_view kFrames = R"(<templates>
    <piece name="lid" action="call .Add"><node name="lid"><Casket onOpen="$action"/></node></piece>
    <piece name="chest" lidAction="call .Add"><node><lid action="$lidAction"/></node></piece>
    <piece name="crate" lidAction=""><node><lid action="$lidAction"/></node></piece>
    <piece name="hamper" lidAction="call .Add"><node><chest lidAction="$lidAction"/></node></piece>
  </templates>)";
  // The flag says whether the lid ends up with an action at all, not which one.
  const std::pair<std::string, bool> cases[] = {
      {"<chest/>", true},
      {"<chest lidAction='hide lid'/>", true},
      {"<chest lidAction=''/>", false},
      // Passed on empty through a piece that passes it on.
      {"<hamper lidAction=''/>", false},
      {"<hamper/>", true},
      // A piece whose own default is empty gives nothing, and the button's default holds.
      {"<crate/>", true},
  };
  ComponentRegistry::Register<Casket>();
  for (const auto& [use, acts] : cases) {
    // A fresh library for each case, since they all define a template named T.
    TemplateLibrary library;
    library.AddFile("kit.xml", kFrames);
    library.AddFile("view.xml", "<template name='T'>" + use + "</template>");
    const Ref<Node> root = BuildTemplate("T.template", library.Expand("T"))->Clone();
    const Ref<Node> node = root->FindDescendant("lid");
    ASSERT_TRUE(node) << use;
    const Ref<Casket> lid = node->GetComponent<Casket>();
    EXPECT_EQ(!lid->onOpen.Empty(), acts) << use;
  }
}

TEST(TemplateLibrary, NamesTheFileAndLineOfEveryFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Coffer/>", "no component Coffer"},
      {"<crate/>", "no piece or template \"crate\""},
      {"<Casket colour='red'/>", "no field colour"},
      {"<box count='many'/>", "count"},
      {"<box weight='1'/>", "the field weight"},
      {"<Casket lid='nowhere'/>", "no node \"nowhere\""},
      {"<Casket onOpen='explode'/>", "is no action"},
      {"<Casket onOpen='call T.Remove'/>", "no method"},
      {"<box><node slot='head'/></box>", "no slot \"head\""},
      {"<box><at path='arm'/></box>", "no node \"arm\""},
      {"<node name='$who'/>", "no parameter $who"},
      {"<node base='T'/>", "contains itself"},
      {"<node name=oops/>", "attribute"},
  };
  for (const auto& [line, fault] : cases) {
    // The faulty element stands on the second line, which is where the message must point.
    const std::string xml = "<template name='T'>\n" + line + "\n</template>";
    EXPECT_THAT([&] { Instantiate(xml); },
                testing::ThrowsMessage<ParseError>(testing::AllOf(HasSubstr("view.xml:2"), HasSubstr(fault))))
        << line;
  }
}

}  // namespace
}  // namespace fern::platform
