// A header of the storage layer.
