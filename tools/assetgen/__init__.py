"""Generators for Starlane's pictures and sounds, driven by the asset manifest."""
