<Block>
	<blockName>WhenKeyPressed</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>If</blockName>
					<position>(-20.00, -30.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>Wait</blockName>
									<position>(10.00, -130.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>BiggerThan</blockName>
											<position>(58.00, -45.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>true</isOperation>
															<value />
															<operation>
																<Block>
																	<blockName>Random</blockName>
																	<position>(73.00, -55.00, 0.00)</position>
																	<isVariable>false</isVariable>
																	<varName />
																	<sections>
																		<Section>
																			<childBlocks />
																			<inputs>
																				<Input>
																					<isOperation>false</isOperation>
																					<value>1</value>
																				</Input>
																				<Input>
																					<isOperation>false</isOperation>
																					<value>10</value>
																				</Input>
																			</inputs>
																		</Section>
																	</sections>
																</Block>
															</operation>
														</Input>
														<Input>
															<isOperation>false</isOperation>
															<value>50</value>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>Space</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>DefaultBlock</blockName>
	<position>(-50.00, 50.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
