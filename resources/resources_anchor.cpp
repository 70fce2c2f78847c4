// Keeps the resource object library non-empty before its first resource file exists.
namespace tarvola::resources_layer {
int Anchor() { return 0; }
}  // namespace tarvola::resources_layer
