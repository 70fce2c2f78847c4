// Anchors the settings library while its first real sources are on their way; a static
// library needs at least one translation unit.
namespace tarvola::settings_layer {
int Anchor() { return 0; }
}  // namespace tarvola::settings_layer
